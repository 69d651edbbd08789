<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ko">
<context>
    <name>Activators</name>
    <message>
        <source>파일을 쓸 수 없습니다.</source>
        <translation>Impossible d&apos;écrire le fichier.</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>이 파일에는 액티베이터가 없습니다: %1</source>
        <translation>Ce fichier ne contient aucun activateur : %1</translation>
    </message>
    <message>
        <source>액티베이터 파일이 아닙니다: %1</source>
        <translation>Ce n&apos;est pas un fichier d&apos;activateurs : %1</translation>
    </message>
</context>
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
    <name>CallHost</name>
    <message>
        <source>게스트를 기다리는 중</source>
        <translation>En attente d’un invité</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>상대에게 연결하는 중</source>
        <translation>Connexion à l’autre partie</translation>
    </message>
    <message>
        <source>링크(QR 코드)로 연결하기를 기다리는 중</source>
        <translation>En attente d’une connexion par le lien (code QR)</translation>
    </message>
    <message>
        <source>연결하지 못했습니다 (방화벽이 UDP를 막고 있을 수 있습니다)</source>
        <translation>Connexion impossible (un pare-feu bloque peut-être l’UDP)</translation>
    </message>
</context>
<context>
    <name>CommentCards</name>
    <message>
        <source>띠</source>
        <translation>Bandeau</translation>
    </message>
    <message>
        <source>말풍선</source>
        <translation>Bulle</translation>
    </message>
    <message>
        <source>카드</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>새 멤버</source>
        <translation>Nouveau membre</translation>
    </message>
    <message>
        <source>멤버 %1개월</source>
        <translation>Membre depuis %1 mois</translation>
    </message>
    <message>
        <source>멤버십 선물 %1개</source>
        <translation>%1 abonnements offerts</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>Spectateur</translation>
    </message>
    <message>
        <source>오늘 방송 잘 보고 있어요!</source>
        <translation>J&apos;adore l&apos;émission d&apos;aujourd&apos;hui !</translation>
    </message>
</context>
<context>
    <name>ControlHub</name>
    <message>
        <source>게임 컨트롤러를 쓸 수 없습니다: %1</source>
        <translation>Impossible d&apos;utiliser les manettes de jeu : %1</translation>
    </message>
    <message>
        <source>MIDI 장치를 쓸 수 없습니다: ALSA 시퀀서를 열지 못했습니다 (%1).</source>
        <translation>Impossible d&apos;utiliser les appareils MIDI : le séquenceur ALSA n&apos;a pas pu être ouvert (%1).</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Steam 오버레이</source>
        <translation>Incrustation Steam</translation>
    </message>
    <message>
        <source>Steam을 종료하거나 오버레이를 끄세요</source>
        <translation>Quittez Steam ou désactivez son incrustation</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>방송 중에는 Steam을 종료하세요</source>
        <translation>Quittez Steam pendant la diffusion</translation>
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
    <message>
        <source>액티베이터 장치의 표시등을 지금 상태로 다시 보낸다</source>
        <translation>Renvoyer l&apos;état actuel aux voyants de l&apos;appareil activateur</translation>
    </message>
    <message>
        <source>영상 통화 관리 창을 보이거나 숨긴다</source>
        <translation>Afficher ou masquer le gestionnaire d&apos;appels vidéo</translation>
    </message>
    <message>
        <source>이 키에 묶인 단축키를 실행한다</source>
        <translation>Exécuter le raccourci associé à cette touche</translation>
    </message>
    <message>
        <source>단축키의 키 (예: Ctrl+F1)</source>
        <translation>Touche du raccourci (ex. : Ctrl+F1)</translation>
    </message>
    <message>
        <source>활성 창에 키 입력을 보낸다</source>
        <translation>Envoyer une frappe de touche à la fenêtre active</translation>
    </message>
    <message>
        <source>보낼 키</source>
        <translation>Touche à envoyer</translation>
    </message>
    <message>
        <source>동적 값 1을 정한다</source>
        <translation>Définir la valeur dynamique 1</translation>
    </message>
    <message>
        <source>새 값</source>
        <translation>Nouvelle valeur</translation>
    </message>
    <message>
        <source>동적 값 2을 정한다</source>
        <translation>Définir la valeur dynamique 2</translation>
    </message>
    <message>
        <source>동적 값 3을 정한다</source>
        <translation>Définir la valeur dynamique 3</translation>
    </message>
    <message>
        <source>동적 값 4을 정한다</source>
        <translation>Définir la valeur dynamique 4</translation>
    </message>
    <message>
        <source>제작 시계 1의 안내 글을 정한다</source>
        <translation>Définir le libellé de l&apos;horloge de production 1</translation>
    </message>
    <message>
        <source>보일 글</source>
        <translation>Texte à afficher</translation>
    </message>
    <message>
        <source>제작 시계 1의 종류를 정한다</source>
        <translation>Définir le type de l&apos;horloge de production 1</translation>
    </message>
    <message>
        <source>시계 종류 이름</source>
        <translation>Nom du type d&apos;horloge</translation>
    </message>
    <message>
        <source>제작 시계 2의 안내 글을 정한다</source>
        <translation>Définir le libellé de l&apos;horloge de production 2</translation>
    </message>
    <message>
        <source>제작 시계 2의 종류를 정한다</source>
        <translation>Définir le type de l&apos;horloge de production 2</translation>
    </message>
    <message>
        <source>마지막으로 지운 입력을 되살린다</source>
        <translation>Restaurer la dernière entrée supprimée</translation>
    </message>
    <message>
        <source>입력의 소리를 켜거나 끈다</source>
        <translation>Basculer la sourdine de l&apos;entrée</translation>
    </message>
    <message>
        <source>대상 입력: 번호, 이름 또는 키 (생략하면 미리보기)</source>
        <translation>Entrée cible : numéro, nom ou clé (aperçu si omise)</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켜거나 끈다</source>
        <translation>Basculer l&apos;activation automatique du son de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 끈다</source>
        <translation>Désactiver l&apos;activation automatique du son de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켠다</source>
        <translation>Activer l&apos;activation automatique du son de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보내거나 빼낸다</source>
        <translation>Envoyer l&apos;entrée vers un bus audio ou l&apos;en retirer</translation>
    </message>
    <message>
        <source>버스: M(마스터) 또는 A-G</source>
        <translation>Bus : M (master) ou A-G</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 빼낸다</source>
        <translation>Retirer l&apos;entrée d&apos;un bus audio</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보낸다</source>
        <translation>Envoyer l&apos;entrée vers un bus audio</translation>
    </message>
    <message>
        <source>입력의 채널 매트릭스에 저장된 구성을 적용한다</source>
        <translation>Appliquer une configuration enregistrée à la matrice de canaux de l&apos;entrée</translation>
    </message>
    <message>
        <source>채널 매트릭스 구성 이름</source>
        <translation>Nom de la configuration de matrice de canaux</translation>
    </message>
    <message>
        <source>오디오 믹서 창을 보이거나 숨긴다</source>
        <translation>Afficher ou masquer la console audio</translation>
    </message>
    <message>
        <source>입력의 소리를 끈다</source>
        <translation>Couper le son de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 소리를 켠다</source>
        <translation>Rétablir le son de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 끈다</source>
        <translation>Désactiver un plugin audio de l&apos;entrée</translation>
    </message>
    <message>
        <source>플러그인 번호 (1부터)</source>
        <translation>Numéro du plugin (à partir de 1)</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켠다</source>
        <translation>Activer un plugin audio de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Basculer un plugin audio de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인 창을 연다</source>
        <translation>Ouvrir la fenêtre d&apos;un plugin audio de l&apos;entrée</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켜거나 끈다</source>
        <translation>Basculer la sourdine du bus A</translation>
    </message>
    <message>
        <source>버스 A의 소리를 끈다</source>
        <translation>Couper le son du bus A</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켠다</source>
        <translation>Rétablir le son du bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 끈다</source>
        <translation>Désactiver le plugin audio du bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켠다</source>
        <translation>Activer le plugin audio du bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Basculer le plugin audio du bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인 창을 연다</source>
        <translation>Ouvrir la fenêtre du plugin audio du bus A</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켜거나 끈다</source>
        <translation>Basculer la sourdine du bus B</translation>
    </message>
    <message>
        <source>버스 B의 소리를 끈다</source>
        <translation>Couper le son du bus B</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켠다</source>
        <translation>Rétablir le son du bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 끈다</source>
        <translation>Désactiver le plugin audio du bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켠다</source>
        <translation>Activer le plugin audio du bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Basculer le plugin audio du bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인 창을 연다</source>
        <translation>Ouvrir la fenêtre du plugin audio du bus B</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켜거나 끈다</source>
        <translation>Basculer la sourdine du bus indiqué</translation>
    </message>
    <message>
        <source>버스: A-G</source>
        <translation>Bus : A-G</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 끈다</source>
        <translation>Couper le son du bus indiqué</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켠다</source>
        <translation>Rétablir le son du bus indiqué</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 끈다</source>
        <translation>Désactiver un plugin audio du bus indiqué</translation>
    </message>
    <message>
        <source>버스와 플러그인 번호를 쉼표로: A,1</source>
        <translation>Bus et numéro du plugin séparés par une virgule : A,1</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켠다</source>
        <translation>Activer un plugin audio du bus indiqué</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Basculer un plugin audio du bus indiqué</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인 창을 연다</source>
        <translation>Ouvrir la fenêtre d&apos;un plugin audio du bus indiqué</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켜거나 끈다</source>
        <translation>Basculer l&apos;envoi du bus vers le master</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 끈다</source>
        <translation>Désactiver l&apos;envoi du bus vers le master</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켠다</source>
        <translation>Activer l&apos;envoi du bus vers le master</translation>
    </message>
    <message>
        <source>버스 솔로를 켜거나 끈다</source>
        <translation>Basculer le solo du bus</translation>
    </message>
    <message>
        <source>버스 솔로를 끈다</source>
        <translation>Désactiver le solo du bus</translation>
    </message>
    <message>
        <source>버스 솔로를 켠다</source>
        <translation>Activer le solo du bus</translation>
    </message>
    <message>
        <source>마스터 소리를 켜거나 끈다</source>
        <translation>Basculer la sourdine du master</translation>
    </message>
    <message>
        <source>마스터 소리를 끈다</source>
        <translation>Couper le son du master</translation>
    </message>
    <message>
        <source>마스터 소리를 켠다</source>
        <translation>Rétablir le son du master</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 끈다</source>
        <translation>Désactiver un plugin audio du master</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켠다</source>
        <translation>Activer un plugin audio du master</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켜거나 끈다</source>
        <translation>Basculer un plugin audio du master</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인 창을 연다</source>
        <translation>Ouvrir la fenêtre d&apos;un plugin audio du master</translation>
    </message>
    <message>
        <source>입력 소리의 좌우 균형을 정한다</source>
        <translation>Définir la balance gauche-droite de l&apos;entrée</translation>
    </message>
    <message>
        <source>-1(왼쪽)에서 1(오른쪽)</source>
        <translation>-1 (gauche) à 1 (droite)</translation>
    </message>
    <message>
        <source>버스 A의 이득을 정한다</source>
        <translation>Définir le gain du bus A</translation>
    </message>
    <message>
        <source>이득 0-24 dB</source>
        <translation>Gain 0-24 dB</translation>
    </message>
    <message>
        <source>버스 A의 음량을 정한다</source>
        <translation>Définir le volume du bus A</translation>
    </message>
    <message>
        <source>음량 0-100</source>
        <translation>Volume 0-100</translation>
    </message>
    <message>
        <source>버스 A의 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume du bus A</translation>
    </message>
    <message>
        <source>목표 음량과 시간(밀리초)을 쉼표로: 50,2000</source>
        <translation>Volume cible et durée (ms) séparés par une virgule : 50,2000</translation>
    </message>
    <message>
        <source>버스 B의 이득을 정한다</source>
        <translation>Définir le gain du bus B</translation>
    </message>
    <message>
        <source>버스 B의 음량을 정한다</source>
        <translation>Définir le volume du bus B</translation>
    </message>
    <message>
        <source>버스 B의 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume du bus B</translation>
    </message>
    <message>
        <source>버스 C의 이득을 정한다</source>
        <translation>Définir le gain du bus C</translation>
    </message>
    <message>
        <source>버스 C의 음량을 정한다</source>
        <translation>Définir le volume du bus C</translation>
    </message>
    <message>
        <source>버스 C의 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume du bus C</translation>
    </message>
    <message>
        <source>버스 D의 이득을 정한다</source>
        <translation>Définir le gain du bus D</translation>
    </message>
    <message>
        <source>버스 D의 음량을 정한다</source>
        <translation>Définir le volume du bus D</translation>
    </message>
    <message>
        <source>버스 D의 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume du bus D</translation>
    </message>
    <message>
        <source>버스 E의 이득을 정한다</source>
        <translation>Définir le gain du bus E</translation>
    </message>
    <message>
        <source>버스 E의 음량을 정한다</source>
        <translation>Définir le volume du bus E</translation>
    </message>
    <message>
        <source>버스 E의 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume du bus E</translation>
    </message>
    <message>
        <source>버스 F의 이득을 정한다</source>
        <translation>Définir le gain du bus F</translation>
    </message>
    <message>
        <source>버스 F의 음량을 정한다</source>
        <translation>Définir le volume du bus F</translation>
    </message>
    <message>
        <source>버스 F의 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume du bus F</translation>
    </message>
    <message>
        <source>버스 G의 이득을 정한다</source>
        <translation>Définir le gain du bus G</translation>
    </message>
    <message>
        <source>버스 G의 음량을 정한다</source>
        <translation>Définir le volume du bus G</translation>
    </message>
    <message>
        <source>버스 G의 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume du bus G</translation>
    </message>
    <message>
        <source>입력의 이득을 정한다</source>
        <translation>Définir le gain de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 1번 채널 이득을 정한다</source>
        <translation>Définir le gain du canal 1 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 2번 채널 이득을 정한다</source>
        <translation>Définir le gain du canal 2 de l&apos;entrée</translation>
    </message>
    <message>
        <source>헤드폰 음량을 정한다</source>
        <translation>Définir le volume du casque</translation>
    </message>
    <message>
        <source>마스터 이득을 정한다</source>
        <translation>Définir le gain du master</translation>
    </message>
    <message>
        <source>마스터 음량을 정한다</source>
        <translation>Définir le volume du master</translation>
    </message>
    <message>
        <source>마스터 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume du master</translation>
    </message>
    <message>
        <source>입력의 음량을 정한다</source>
        <translation>Définir le volume de l&apos;entrée</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 음량을 정한다</source>
        <translation>Définir le volume d&apos;un bus dans le mixeur de bus</translation>
    </message>
    <message>
        <source>버스와 음량을 쉼표로: A,80</source>
        <translation>Bus et volume séparés par une virgule : A,80</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 A 음량을 정한다</source>
        <translation>Définir le volume du bus A dans le mixeur de bus</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 B 음량을 정한다</source>
        <translation>Définir le volume du bus B dans le mixeur de bus</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 C 음량을 정한다</source>
        <translation>Définir le volume du bus C dans le mixeur de bus</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 D 음량을 정한다</source>
        <translation>Définir le volume du bus D dans le mixeur de bus</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 E 음량을 정한다</source>
        <translation>Définir le volume du bus E dans le mixeur de bus</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 F 음량을 정한다</source>
        <translation>Définir le volume du bus F dans le mixeur de bus</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 G 음량을 정한다</source>
        <translation>Définir le volume du bus G dans le mixeur de bus</translation>
    </message>
    <message>
        <source>버스 믹서에서 마스터 음량을 정한다</source>
        <translation>Définir le volume du master dans le mixeur de bus</translation>
    </message>
    <message>
        <source>입력의 1번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 1 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 2번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 2 de l&apos;entrée</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력 채널 음량을 정한다</source>
        <translation>Définir le volume d&apos;un canal d&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 번호와 음량을 쉼표로: 1,80</source>
        <translation>Numéro de canal et volume séparés par une virgule : 1,80</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 1번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 1 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 10번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 10 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 11번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 11 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 12번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 12 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 13번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 13 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 14번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 14 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 15번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 15 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 16번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 16 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 2번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 2 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 3번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 3 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 4번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 4 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 5번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 5 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 6번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 6 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 7번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 7 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 8번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 8 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 9번 채널 음량을 정한다</source>
        <translation>Définir le volume du canal 9 de l&apos;entrée dans le mixeur de canaux</translation>
    </message>
    <message>
        <source>입력의 음량을 천천히 바꾼다</source>
        <translation>Faire varier progressivement le volume de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 솔로를 켜거나 끈다</source>
        <translation>Basculer le solo de l&apos;entrée</translation>
    </message>
    <message>
        <source>모든 입력의 솔로를 끈다</source>
        <translation>Désactiver le solo de toutes les entrées</translation>
    </message>
    <message>
        <source>입력 솔로를 끈다</source>
        <translation>Désactiver le solo de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 솔로를 켠다</source>
        <translation>Activer le solo de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켜거나 끈다</source>
        <translation>Basculer le solo PFL de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 끈다</source>
        <translation>Désactiver le solo PFL de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켠다</source>
        <translation>Activer le solo PFL de l&apos;entrée</translation>
    </message>
    <message>
        <source>섞이며 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme en fondu enchaîné</translation>
    </message>
    <message>
        <source>걸리는 시간 (밀리초)</source>
        <translation>Durée (ms)</translation>
    </message>
    <message>
        <source>확대하며 전환한다</source>
        <translation>Transition avec zoom</translation>
    </message>
    <message>
        <source>닦아내듯 전환한다</source>
        <translation>Transition en volet</translation>
    </message>
    <message>
        <source>밀어내며 전환한다</source>
        <translation>Transition en glissement</translation>
    </message>
    <message>
        <source>날아 들어오며 전환한다</source>
        <translation>Transition avec entrée en vol</translation>
    </message>
    <message>
        <source>서로 확대하며 전환한다</source>
        <translation>Transition avec zoom croisé</translation>
    </message>
    <message>
        <source>돌며 날아 들어오며 전환한다</source>
        <translation>Transition avec entrée en vol tournante</translation>
    </message>
    <message>
        <source>입방체를 돌리며 전환한다</source>
        <translation>Transition en cube</translation>
    </message>
    <message>
        <source>입방체를 돌리고 확대하며 전환한다</source>
        <translation>Transition en cube avec zoom</translation>
    </message>
    <message>
        <source>위아래로 닦아내듯 전환한다</source>
        <translation>Transition en volet vertical</translation>
    </message>
    <message>
        <source>위아래로 밀어내며 전환한다</source>
        <translation>Transition en glissement vertical</translation>
    </message>
    <message>
        <source>두 화면을 합치며 전환한다</source>
        <translation>Transition en fusionnant les deux images</translation>
    </message>
    <message>
        <source>반대쪽으로 닦아내듯 전환한다</source>
        <translation>Transition en volet inversé</translation>
    </message>
    <message>
        <source>반대쪽으로 밀어내며 전환한다</source>
        <translation>Transition en glissement inversé</translation>
    </message>
    <message>
        <source>아래에서 위로 닦아내듯 전환한다</source>
        <translation>Transition en volet du bas vers le haut</translation>
    </message>
    <message>
        <source>아래에서 위로 밀어내며 전환한다</source>
        <translation>Transition en glissement du bas vers le haut</translation>
    </message>
    <message>
        <source>양쪽 문이 열리듯 전환한다</source>
        <translation>Transition en ouverture de portes</translation>
    </message>
    <message>
        <source>셔터가 올라가듯 전환한다</source>
        <translation>Transition en volet roulant qui monte</translation>
    </message>
    <message>
        <source>투명도를 살려 섞으며 전환한다</source>
        <translation>Transition en fondu qui conserve la transparence</translation>
    </message>
    <message>
        <source>미리보기를 송출로 바로 자른다</source>
        <translation>Couper l&apos;aperçu vers le programme</translation>
    </message>
    <message>
        <source>대상 믹스 번호 (생략하면 주 믹스)</source>
        <translation>Numéro du mix cible (mix principal si omis)</translation>
    </message>
    <message>
        <source>미리보기를 거치지 않고 입력을 바로 송출로 자른다</source>
        <translation>Couper une entrée directement vers le programme, sans aperçu</translation>
    </message>
    <message>
        <source>송출을 검은 화면으로 페이드하거나 되돌린다</source>
        <translation>Fondre le programme au noir ou revenir</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올리고 곧바로 송출로 전환한다</source>
        <translation>Mettre une entrée en aperçu puis la passer aussitôt au programme</translation>
    </message>
    <message>
        <source>T바 위치를 정한다</source>
        <translation>Définir la position du T-bar</translation>
    </message>
    <message>
        <source>위치 0-255</source>
        <translation>Position 0-255</translation>
    </message>
    <message>
        <source>스팅어 1에 쓸 GT 제목 입력을 정한다</source>
        <translation>Définir l&apos;entrée de titre GT du stinger 1</translation>
    </message>
    <message>
        <source>스팅어 2에 쓸 GT 제목 입력을 정한다</source>
        <translation>Définir l&apos;entrée de titre GT du stinger 2</translation>
    </message>
    <message>
        <source>스팅어 3에 쓸 GT 제목 입력을 정한다</source>
        <translation>Définir l&apos;entrée de titre GT du stinger 3</translation>
    </message>
    <message>
        <source>스팅어 4에 쓸 GT 제목 입력을 정한다</source>
        <translation>Définir l&apos;entrée de titre GT du stinger 4</translation>
    </message>
    <message>
        <source>스팅어 5에 쓸 GT 제목 입력을 정한다</source>
        <translation>Définir l&apos;entrée de titre GT du stinger 5</translation>
    </message>
    <message>
        <source>스팅어 6에 쓸 GT 제목 입력을 정한다</source>
        <translation>Définir l&apos;entrée de titre GT du stinger 6</translation>
    </message>
    <message>
        <source>스팅어 7에 쓸 GT 제목 입력을 정한다</source>
        <translation>Définir l&apos;entrée de titre GT du stinger 7</translation>
    </message>
    <message>
        <source>스팅어 8에 쓸 GT 제목 입력을 정한다</source>
        <translation>Définir l&apos;entrée de titre GT du stinger 8</translation>
    </message>
    <message>
        <source>전환 버튼 1의 시간을 정한다</source>
        <translation>Définir la durée du bouton de transition 1</translation>
    </message>
    <message>
        <source>시간 (밀리초)</source>
        <translation>Durée (ms)</translation>
    </message>
    <message>
        <source>전환 버튼 2의 시간을 정한다</source>
        <translation>Définir la durée du bouton de transition 2</translation>
    </message>
    <message>
        <source>전환 버튼 3의 시간을 정한다</source>
        <translation>Définir la durée du bouton de transition 3</translation>
    </message>
    <message>
        <source>전환 버튼 4의 시간을 정한다</source>
        <translation>Définir la durée du bouton de transition 4</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과를 정한다</source>
        <translation>Définir l&apos;effet du bouton de transition 1</translation>
    </message>
    <message>
        <source>효과 이름 (Fade, Wipe, Stinger1 …)</source>
        <translation>Nom de l&apos;effet (Fade, Wipe, Stinger1 …)</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과를 정한다</source>
        <translation>Définir l&apos;effet du bouton de transition 2</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과를 정한다</source>
        <translation>Définir l&apos;effet du bouton de transition 3</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과를 정한다</source>
        <translation>Définir l&apos;effet du bouton de transition 4</translation>
    </message>
    <message>
        <source>스팅어 1로 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme avec le stinger 1</translation>
    </message>
    <message>
        <source>스팅어 2로 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme avec le stinger 2</translation>
    </message>
    <message>
        <source>스팅어 3로 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme avec le stinger 3</translation>
    </message>
    <message>
        <source>스팅어 4로 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme avec le stinger 4</translation>
    </message>
    <message>
        <source>스팅어 5로 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme avec le stinger 5</translation>
    </message>
    <message>
        <source>스팅어 6로 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme avec le stinger 6</translation>
    </message>
    <message>
        <source>스팅어 7로 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme avec le stinger 7</translation>
    </message>
    <message>
        <source>스팅어 8로 미리보기를 송출로 전환한다</source>
        <translation>Passer l&apos;aperçu au programme avec le stinger 8</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과와 시간으로 전환한다</source>
        <translation>Transition avec l&apos;effet et la durée du bouton 1</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과와 시간으로 전환한다</source>
        <translation>Transition avec l&apos;effet et la durée du bouton 2</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과와 시간으로 전환한다</source>
        <translation>Transition avec l&apos;effet et la durée du bouton 3</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과와 시간으로 전환한다</source>
        <translation>Transition avec l&apos;effet et la durée du bouton 4</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켜거나 끈다</source>
        <translation>Basculer la sortie plein écran</translation>
    </message>
    <message>
        <source>전체 화면 출력을 끈다</source>
        <translation>Désactiver la sortie plein écran</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켠다</source>
        <translation>Activer la sortie plein écran</translation>
    </message>
    <message>
        <source>출력 2에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la sortie 2</translation>
    </message>
    <message>
        <source>Output, Preview, MultiView 또는 Input</source>
        <translation>Output, Preview, MultiView ou Input</translation>
    </message>
    <message>
        <source>출력 3에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la sortie 3</translation>
    </message>
    <message>
        <source>출력 4에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la sortie 4</translation>
    </message>
    <message>
        <source>출력 5에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la sortie 5</translation>
    </message>
    <message>
        <source>출력 6에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la sortie 6</translation>
    </message>
    <message>
        <source>출력 7에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la sortie 7</translation>
    </message>
    <message>
        <source>출력 8에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la sortie 8</translation>
    </message>
    <message>
        <source>두 번째 외부 출력에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la deuxième sortie externe</translation>
    </message>
    <message>
        <source>전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la sortie plein écran</translation>
    </message>
    <message>
        <source>두 번째 전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à la deuxième sortie plein écran</translation>
    </message>
    <message>
        <source>송출 화면을 그림 파일로 저장한다</source>
        <translation>Enregistrer l&apos;image du programme dans un fichier image</translation>
    </message>
    <message>
        <source>파일 이름 (생략하면 자동)</source>
        <translation>Nom du fichier (automatique si omis)</translation>
    </message>
    <message>
        <source>입력 화면을 그림 파일로 저장한다</source>
        <translation>Enregistrer l&apos;image de l&apos;entrée dans un fichier image</translation>
    </message>
    <message>
        <source>외부 출력을 시작한다</source>
        <translation>Démarrer la sortie externe</translation>
    </message>
    <message>
        <source>멀티코더를 시작한다</source>
        <translation>Démarrer le multicorder</translation>
    </message>
    <message>
        <source>녹화를 시작한다</source>
        <translation>Démarrer l&apos;enregistrement</translation>
    </message>
    <message>
        <source>SRT 출력을 시작한다</source>
        <translation>Démarrer la sortie SRT</translation>
    </message>
    <message>
        <source>SRT 출력 번호 1-4 (생략하면 모두)</source>
        <translation>Numéro de sortie SRT 1-4 (toutes si omis)</translation>
    </message>
    <message>
        <source>외부 출력을 시작하거나 멈춘다</source>
        <translation>Démarrer ou arrêter la sortie externe</translation>
    </message>
    <message>
        <source>멀티코더를 시작하거나 멈춘다</source>
        <translation>Démarrer ou arrêter le multicorder</translation>
    </message>
    <message>
        <source>녹화를 시작하거나 멈춘다</source>
        <translation>Démarrer ou arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>SRT 출력을 시작하거나 멈춘다</source>
        <translation>Démarrer ou arrêter la sortie SRT</translation>
    </message>
    <message>
        <source>스트리밍을 시작하거나 멈춘다</source>
        <translation>Démarrer ou arrêter le streaming</translation>
    </message>
    <message>
        <source>스트림 번호 0-4 (생략하면 모두)</source>
        <translation>Numéro de flux 0-4 (tous si omis)</translation>
    </message>
    <message>
        <source>스트리밍을 시작한다</source>
        <translation>Démarrer le streaming</translation>
    </message>
    <message>
        <source>외부 출력을 멈춘다</source>
        <translation>Arrêter la sortie externe</translation>
    </message>
    <message>
        <source>멀티코더를 멈춘다</source>
        <translation>Arrêter le multicorder</translation>
    </message>
    <message>
        <source>녹화를 멈춘다</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>SRT 출력을 멈춘다</source>
        <translation>Arrêter la sortie SRT</translation>
    </message>
    <message>
        <source>스트리밍을 멈춘다</source>
        <translation>Arrêter le streaming</translation>
    </message>
    <message>
        <source>스트림 대상의 스트림 키를 바꾼다</source>
        <translation>Modifier la clé de flux d&apos;une destination</translation>
    </message>
    <message>
        <source>스트림 번호와 새 스트림 키을(를) 쉼표로: 0,값</source>
        <translation>Numéro de flux et nouvelle clé de flux séparés par une virgule : 0,valeur</translation>
    </message>
    <message>
        <source>스트림 대상의 암호를 바꾼다</source>
        <translation>Modifier le mot de passe d&apos;une destination</translation>
    </message>
    <message>
        <source>스트림 번호와 새 암호을(를) 쉼표로: 0,값</source>
        <translation>Numéro de flux et nouveau mot de passe séparés par une virgule : 0,valeur</translation>
    </message>
    <message>
        <source>스트림 대상의 주소를 바꾼다</source>
        <translation>Modifier l&apos;adresse d&apos;une destination</translation>
    </message>
    <message>
        <source>스트림 번호와 새 주소을(를) 쉼표로: 0,값</source>
        <translation>Numéro de flux et nouvelle adresse séparés par une virgule : 0,valeur</translation>
    </message>
    <message>
        <source>스트림 대상의 사용자 이름을 바꾼다</source>
        <translation>Modifier le nom d&apos;utilisateur d&apos;une destination</translation>
    </message>
    <message>
        <source>스트림 번호와 새 사용자 이름을(를) 쉼표로: 0,값</source>
        <translation>Numéro de flux et nouveau nom d&apos;utilisateur séparés par une virgule : 0,valeur</translation>
    </message>
    <message>
        <source>녹화 기록에 지금 녹화 시간을 적는다</source>
        <translation>Noter le temps d&apos;enregistrement actuel dans le journal</translation>
    </message>
    <message>
        <source>함께 적을 메모</source>
        <translation>Note à ajouter</translation>
    </message>
    <message>
        <source>카운트다운에 시간을 더하거나 뺀다</source>
        <translation>Ajouter ou retirer du temps à un compte à rebours</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 번호 (0부터)</source>
        <translation>Numéro de l&apos;élément de titre à modifier (à partir de 0)</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 이름 (예: Headline.Text)</source>
        <translation>Nom de l&apos;élément de titre à modifier (ex. : Headline.Text)</translation>
    </message>
    <message>
        <source>더하거나 뺄 시간 (초)</source>
        <translation>Temps à ajouter ou retirer (s)</translation>
    </message>
    <message>
        <source>카운트다운 시간을 바꾼다</source>
        <translation>Modifier la durée du compte à rebours</translation>
    </message>
    <message>
        <source>새 시간 (hh:mm:ss)</source>
        <translation>Nouvelle durée (hh:mm:ss)</translation>
    </message>
    <message>
        <source>다음 제목 프리셋을 고른다</source>
        <translation>Choisir le préréglage de titre suivant</translation>
    </message>
    <message>
        <source>카운트다운을 멈춘다</source>
        <translation>Arrêter le compte à rebours</translation>
    </message>
    <message>
        <source>제목 그리기를 멈춘다</source>
        <translation>Suspendre le rendu du titre</translation>
    </message>
    <message>
        <source>이전 제목 프리셋을 고른다</source>
        <translation>Choisir le préréglage de titre précédent</translation>
    </message>
    <message>
        <source>멈춘 제목 그리기를 다시 시작한다</source>
        <translation>Reprendre le rendu du titre suspendu</translation>
    </message>
    <message>
        <source>제목 프리셋을 번호로 고른다</source>
        <translation>Choisir un préréglage de titre par son numéro</translation>
    </message>
    <message>
        <source>프리셋 번호 (0부터)</source>
        <translation>Numéro du préréglage (à partir de 0)</translation>
    </message>
    <message>
        <source>제목 요소의 색을 바꾼다</source>
        <translation>Modifier la couleur d&apos;un élément de titre</translation>
    </message>
    <message>
        <source>색: #RRGGBB 또는 #AARRGGBB</source>
        <translation>Couleur : #RRGGBB ou #AARRGGBB</translation>
    </message>
    <message>
        <source>카운트다운 시간을 정한다</source>
        <translation>Définir la durée du compte à rebours</translation>
    </message>
    <message>
        <source>시간 (hh:mm:ss)</source>
        <translation>Durée (hh:mm:ss)</translation>
    </message>
    <message>
        <source>제목의 그림을 바꾼다</source>
        <translation>Modifier l&apos;image d&apos;un titre</translation>
    </message>
    <message>
        <source>그림 파일 경로 또는 주소</source>
        <translation>Chemin ou adresse du fichier image</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켜거나 끈다</source>
        <translation>Afficher ou masquer l&apos;image d&apos;un titre</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 끈다</source>
        <translation>Masquer l&apos;image d&apos;un titre</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켠다</source>
        <translation>Afficher l&apos;image d&apos;un titre</translation>
    </message>
    <message>
        <source>제목의 글을 바꾼다</source>
        <translation>Modifier le texte d&apos;un titre</translation>
    </message>
    <message>
        <source>새 글</source>
        <translation>Nouveau texte</translation>
    </message>
    <message>
        <source>제목 글자의 색을 바꾼다</source>
        <translation>Modifier la couleur du texte d&apos;un titre</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켜거나 끈다</source>
        <translation>Afficher ou masquer le texte d&apos;un titre</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 끈다</source>
        <translation>Masquer le texte d&apos;un titre</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켠다</source>
        <translation>Afficher le texte d&apos;un titre</translation>
    </message>
    <message>
        <source>제목 자막 흐름의 속도를 정한다</source>
        <translation>Définir la vitesse de défilement d&apos;un titre</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>카운트다운을 시작한다</source>
        <translation>Démarrer le compte à rebours</translation>
    </message>
    <message>
        <source>카운트다운을 멈추고 처음으로 돌린다</source>
        <translation>Arrêter le compte à rebours et le remettre à zéro</translation>
    </message>
    <message>
        <source>카운트다운을 잠시 멈추거나 이어간다</source>
        <translation>Suspendre ou reprendre le compte à rebours</translation>
    </message>
    <message>
        <source>제목의 애니메이션을 시작한다</source>
        <translation>Lancer une animation du titre</translation>
    </message>
    <message>
        <source>애니메이션 이름 (TransitionIn, TransitionOut …)</source>
        <translation>Nom de l&apos;animation (TransitionIn, TransitionOut …)</translation>
    </message>
    <message>
        <source>입력을 송출로 바로 올린다</source>
        <translation>Mettre une entrée directement au programme</translation>
    </message>
    <message>
        <source>새 입력을 더한다</source>
        <translation>Ajouter une nouvelle entrée</translation>
    </message>
    <message>
        <source>종류와 경로를 | 로: Video|C:\clip.mp4</source>
        <translation>Type et chemin séparés par | : Video|C:\clip.mp4</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 끈다</source>
        <translation>Désactiver la pause automatique à la sortie du programme</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 켠다</source>
        <translation>Activer la pause automatique à la sortie du programme</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켜거나 끈다</source>
        <translation>Basculer la lecture automatique depuis le premier élément de la liste</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 끈다</source>
        <translation>Désactiver la lecture automatique depuis le premier élément de la liste</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켠다</source>
        <translation>Activer la lecture automatique depuis le premier élément de la liste</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켜거나 끈다</source>
        <translation>Basculer la lecture automatique de l&apos;élément suivant</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 끈다</source>
        <translation>Désactiver la lecture automatique de l&apos;élément suivant</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켠다</source>
        <translation>Activer la lecture automatique de l&apos;élément suivant</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 끈다</source>
        <translation>Désactiver la lecture automatique au passage au programme</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 켠다</source>
        <translation>Activer la lecture automatique au passage au programme</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 끈다</source>
        <translation>Désactiver la reprise depuis le début au passage au programme</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 켠다</source>
        <translation>Activer la reprise depuis le début au passage au programme</translation>
    </message>
    <message>
        <source>입력의 색을 자동으로 맞춘다</source>
        <translation>Ajuster automatiquement la couleur de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 색 보정을 처음으로 돌린다</source>
        <translation>Réinitialiser la correction colorimétrique de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력을 가리키는 가상 입력을 만든다</source>
        <translation>Créer une entrée virtuelle de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 끈다</source>
        <translation>Désactiver le désentrelacement de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 켠다</source>
        <translation>Activer le désentrelacement de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켜거나 끈다</source>
        <translation>Basculer l&apos;effet 1 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 끈다</source>
        <translation>Désactiver l&apos;effet 1 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켠다</source>
        <translation>Activer l&apos;effet 1 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켜거나 끈다</source>
        <translation>Basculer l&apos;effet 2 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 끈다</source>
        <translation>Désactiver l&apos;effet 2 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켠다</source>
        <translation>Activer l&apos;effet 2 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켜거나 끈다</source>
        <translation>Basculer l&apos;effet 3 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 끈다</source>
        <translation>Désactiver l&apos;effet 3 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켠다</source>
        <translation>Activer l&apos;effet 3 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켜거나 끈다</source>
        <translation>Basculer l&apos;effet 4 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 끈다</source>
        <translation>Désactiver l&apos;effet 4 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켠다</source>
        <translation>Activer l&apos;effet 4 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 GO 동작을 실행한다</source>
        <translation>Exécuter l&apos;action GO de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 숨긴다</source>
        <translation>Masquer la fenêtre d&apos;aperçu de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 연다</source>
        <translation>Ouvrir la fenêtre d&apos;aperçu de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 열거나 숨긴다</source>
        <translation>Ouvrir ou masquer la fenêtre d&apos;aperçu de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 레이어를 끈다</source>
        <translation>Désactiver un calque de l&apos;entrée</translation>
    </message>
    <message>
        <source>레이어 번호 1-10</source>
        <translation>Numéro de calque 1-10</translation>
    </message>
    <message>
        <source>입력의 레이어를 켠다</source>
        <translation>Activer un calque de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 레이어를 켜거나 끈다</source>
        <translation>Basculer un calque de l&apos;entrée</translation>
    </message>
    <message>
        <source>목록 입력에 파일을 더한다</source>
        <translation>Ajouter un fichier à une entrée liste</translation>
    </message>
    <message>
        <source>파일 경로</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message>
        <source>목록 입력의 항목을 파일로 내보낸다</source>
        <translation>Exporter les éléments d&apos;une entrée liste dans un fichier</translation>
    </message>
    <message>
        <source>저장할 파일 이름</source>
        <translation>Nom du fichier à enregistrer</translation>
    </message>
    <message>
        <source>목록 항목을 끈다</source>
        <translation>Désactiver un élément de la liste</translation>
    </message>
    <message>
        <source>항목 번호 (1부터)</source>
        <translation>Numéro de l&apos;élément (à partir de 1)</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 끈다</source>
        <translation>Désactiver l&apos;élément en surbrillance</translation>
    </message>
    <message>
        <source>목록 항목을 켠다</source>
        <translation>Activer un élément de la liste</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켠다</source>
        <translation>Activer l&apos;élément en surbrillance</translation>
    </message>
    <message>
        <source>목록 항목을 강조한다</source>
        <translation>Mettre un élément de la liste en surbrillance</translation>
    </message>
    <message>
        <source>다음 목록 항목을 강조한다</source>
        <translation>Mettre en surbrillance l&apos;élément suivant</translation>
    </message>
    <message>
        <source>이전 목록 항목을 강조한다</source>
        <translation>Mettre en surbrillance l&apos;élément précédent</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 고른다</source>
        <translation>Choisir l&apos;élément en surbrillance</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켜거나 끈다</source>
        <translation>Basculer l&apos;élément en surbrillance</translation>
    </message>
    <message>
        <source>목록을 끝까지 재생한 뒤 멈춘다</source>
        <translation>S&apos;arrêter après avoir lu la liste jusqu&apos;au bout</translation>
    </message>
    <message>
        <source>목록에서 항목을 지운다</source>
        <translation>Supprimer un élément de la liste</translation>
    </message>
    <message>
        <source>목록의 모든 항목을 지운다</source>
        <translation>Supprimer tous les éléments de la liste</translation>
    </message>
    <message>
        <source>목록 편집 창을 열거나 닫는다</source>
        <translation>Ouvrir ou fermer l&apos;éditeur de liste</translation>
    </message>
    <message>
        <source>목록의 순서를 섞는다</source>
        <translation>Mélanger la liste</translation>
    </message>
    <message>
        <source>라이브 입력을 멈추거나 이어서 재생한다</source>
        <translation>Suspendre ou reprendre une entrée en direct</translation>
    </message>
    <message>
        <source>반복 재생을 켜거나 끈다</source>
        <translation>Basculer la lecture en boucle</translation>
    </message>
    <message>
        <source>반복 재생을 끈다</source>
        <translation>Désactiver la lecture en boucle</translation>
    </message>
    <message>
        <source>반복 재생을 켠다</source>
        <translation>Activer la lecture en boucle</translation>
    </message>
    <message>
        <source>지금 위치를 시작 지점으로 표시한다</source>
        <translation>Marquer la position actuelle comme point d&apos;entrée</translation>
    </message>
    <message>
        <source>지금 위치를 끝 지점으로 표시한다</source>
        <translation>Marquer la position actuelle comme point de sortie</translation>
    </message>
    <message>
        <source>시작·끝 지점을 지운다</source>
        <translation>Effacer les points d&apos;entrée et de sortie</translation>
    </message>
    <message>
        <source>시작 지점을 지운다</source>
        <translation>Effacer le point d&apos;entrée</translation>
    </message>
    <message>
        <source>끝 지점을 지운다</source>
        <translation>Effacer le point de sortie</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 끈다</source>
        <translation>Désactiver le retournement horizontal de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 켠다</source>
        <translation>Activer le retournement horizontal de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력을 다른 자리로 옮긴다</source>
        <translation>Déplacer l&apos;entrée à une autre place</translation>
    </message>
    <message>
        <source>새 자리 번호 (1부터)</source>
        <translation>Nouveau numéro de place (à partir de 1)</translation>
    </message>
    <message>
        <source>입력의 레이어 순서를 바꾼다</source>
        <translation>Modifier l&apos;ordre des calques de l&apos;entrée</translation>
    </message>
    <message>
        <source>옮길 레이어와 새 자리를 쉼표로: 1,3</source>
        <translation>Calque à déplacer et nouvelle place séparés par une virgule : 1,3</translation>
    </message>
    <message>
        <source>목록의 다음 항목으로 넘어간다</source>
        <translation>Passer à l&apos;élément suivant de la liste</translation>
    </message>
    <message>
        <source>사진 입력의 다음 사진으로 넘어간다</source>
        <translation>Passer à la photo suivante d&apos;une entrée photos</translation>
    </message>
    <message>
        <source>재생을 멈춘다</source>
        <translation>Mettre la lecture en pause</translation>
    </message>
    <message>
        <source>재생한다</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>재생하거나 멈춘다</source>
        <translation>Lire ou mettre en pause</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올린다</source>
        <translation>Mettre une entrée en aperçu</translation>
    </message>
    <message>
        <source>다음 입력을 미리보기에 올린다</source>
        <translation>Mettre l&apos;entrée suivante en aperçu</translation>
    </message>
    <message>
        <source>이전 입력을 미리보기에 올린다</source>
        <translation>Mettre l&apos;entrée précédente en aperçu</translation>
    </message>
    <message>
        <source>목록의 이전 항목으로 돌아간다</source>
        <translation>Revenir à l&apos;élément précédent de la liste</translation>
    </message>
    <message>
        <source>사진 입력의 이전 사진으로 돌아간다</source>
        <translation>Revenir à la photo précédente d&apos;une entrée photos</translation>
    </message>
    <message>
        <source>입력을 지운다</source>
        <translation>Supprimer une entrée</translation>
    </message>
    <message>
        <source>입력의 위치·잘라내기·효과를 처음으로 돌린다</source>
        <translation>Réinitialiser la position, le recadrage et les effets de l&apos;entrée</translation>
    </message>
    <message>
        <source>처음부터 다시 재생한다</source>
        <translation>Relancer la lecture depuis le début</translation>
    </message>
    <message>
        <source>영상 지연 입력의 버퍼를 파일로 저장한다</source>
        <translation>Enregistrer le tampon d&apos;une entrée de retard vidéo dans un fichier</translation>
    </message>
    <message>
        <source>입력 분류 탭을 고른다</source>
        <translation>Choisir un onglet de catégorie d&apos;entrées</translation>
    </message>
    <message>
        <source>분류 번호 또는 이름</source>
        <translation>Numéro ou nom de la catégorie</translation>
    </message>
    <message>
        <source>목록이나 사진 입력의 항목을 번호로 고른다</source>
        <translation>Choisir un élément d&apos;une entrée liste ou photos par son numéro</translation>
    </message>
    <message>
        <source>입력의 불투명도를 정한다</source>
        <translation>Définir l&apos;opacité de l&apos;entrée</translation>
    </message>
    <message>
        <source>0-255</source>
        <translation>0-255</translation>
    </message>
    <message>
        <source>색 보정 게인의 B 값을 정한다</source>
        <translation>Définir la valeur B du gain de la correction colorimétrique</translation>
    </message>
    <message>
        <source>0에서 2</source>
        <translation>0 à 2</translation>
    </message>
    <message>
        <source>색 보정 게인의 G 값을 정한다</source>
        <translation>Définir la valeur G du gain de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 게인의 R 값을 정한다</source>
        <translation>Définir la valeur R du gain de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 게인의 RGB 값을 정한다</source>
        <translation>Définir la valeur RGB du gain de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 게인의 Y 값을 정한다</source>
        <translation>Définir la valeur Y du gain de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 감마의 B 값을 정한다</source>
        <translation>Définir la valeur B du gamma de la correction colorimétrique</translation>
    </message>
    <message>
        <source>-1에서 1</source>
        <translation>-1 à 1</translation>
    </message>
    <message>
        <source>색 보정 감마의 G 값을 정한다</source>
        <translation>Définir la valeur G du gamma de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 감마의 R 값을 정한다</source>
        <translation>Définir la valeur R du gamma de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 감마의 RGB 값을 정한다</source>
        <translation>Définir la valeur RGB du gamma de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 감마의 Y 값을 정한다</source>
        <translation>Définir la valeur Y du gamma de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 색조를 정한다</source>
        <translation>Définir la teinte de la correction colorimétrique</translation>
    </message>
    <message>
        <source>-180에서 180</source>
        <translation>-180 à 180</translation>
    </message>
    <message>
        <source>색 보정 리프트의 B 값을 정한다</source>
        <translation>Définir la valeur B du lift de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 리프트의 G 값을 정한다</source>
        <translation>Définir la valeur G du lift de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 리프트의 R 값을 정한다</source>
        <translation>Définir la valeur R du lift de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 리프트의 RGB 값을 정한다</source>
        <translation>Définir la valeur RGB du lift de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 리프트의 Y 값을 정한다</source>
        <translation>Définir la valeur Y du lift de la correction colorimétrique</translation>
    </message>
    <message>
        <source>색 보정 채도를 정한다</source>
        <translation>Définir la saturation de la correction colorimétrique</translation>
    </message>
    <message>
        <source>입력의 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage de l&apos;entrée</translation>
    </message>
    <message>
        <source>X1,Y1,X2,Y2 (0-1)</source>
        <translation>X1,Y1,X2,Y2 (0-1)</translation>
    </message>
    <message>
        <source>입력의 X1 잘라내기를 정한다</source>
        <translation>Définir le recadrage X1 de l&apos;entrée</translation>
    </message>
    <message>
        <source>0-1</source>
        <translation>0-1</translation>
    </message>
    <message>
        <source>입력의 X2 잘라내기를 정한다</source>
        <translation>Définir le recadrage X2 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 Y1 잘라내기를 정한다</source>
        <translation>Définir le recadrage Y1 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 Y2 잘라내기를 정한다</source>
        <translation>Définir le recadrage Y2 de l&apos;entrée</translation>
    </message>
    <message>
        <source>동적 입력 1을 정한다</source>
        <translation>Définir l&apos;entrée dynamique 1</translation>
    </message>
    <message>
        <source>동적 입력 2을 정한다</source>
        <translation>Définir l&apos;entrée dynamique 2</translation>
    </message>
    <message>
        <source>동적 입력 3을 정한다</source>
        <translation>Définir l&apos;entrée dynamique 3</translation>
    </message>
    <message>
        <source>동적 입력 4을 정한다</source>
        <translation>Définir l&apos;entrée dynamique 4</translation>
    </message>
    <message>
        <source>입력 효과 1의 세기를 정한다</source>
        <translation>Définir l&apos;intensité de l&apos;effet 1 de l&apos;entrée</translation>
    </message>
    <message>
        <source>세기 0-1</source>
        <translation>Intensité 0-1</translation>
    </message>
    <message>
        <source>입력 효과 2의 세기를 정한다</source>
        <translation>Définir l&apos;intensité de l&apos;effet 2 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 효과 3의 세기를 정한다</source>
        <translation>Définir l&apos;intensité de l&apos;effet 3 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력 효과 4의 세기를 정한다</source>
        <translation>Définir l&apos;intensité de l&apos;effet 4 de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 프레임 지연을 정한다</source>
        <translation>Définir le retard en images de l&apos;entrée</translation>
    </message>
    <message>
        <source>지연 프레임 수</source>
        <translation>Nombre d&apos;images de retard</translation>
    </message>
    <message>
        <source>입력의 이름을 바꾼다</source>
        <translation>Renommer l&apos;entrée</translation>
    </message>
    <message>
        <source>새 이름</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>그래픽 입력의 모양을 정한다</source>
        <translation>Définir l&apos;aspect d&apos;une entrée graphique</translation>
    </message>
    <message>
        <source>그래픽 이름</source>
        <translation>Nom du graphique</translation>
    </message>
    <message>
        <source>그래픽 입력의 색 구성을 정한다</source>
        <translation>Définir le jeu de couleurs d&apos;une entrée graphique</translation>
    </message>
    <message>
        <source>색 구성 이름</source>
        <translation>Nom du jeu de couleurs</translation>
    </message>
    <message>
        <source>그래픽 입력의 색을 정한다</source>
        <translation>Définir la couleur d&apos;une entrée graphique</translation>
    </message>
    <message>
        <source>색: #RRGGBB</source>
        <translation>Couleur : #RRGGBB</translation>
    </message>
    <message>
        <source>입력의 레이어에 다른 입력을 넣는다</source>
        <translation>Placer une autre entrée dans un calque de l&apos;entrée</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera</source>
        <translation>Numéro de calque et entrée séparés par une virgule : 1,Camera</translation>
    </message>
    <message>
        <source>입력의 레이어 10 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 높이를 정한다</source>
        <translation>Définir la hauteur du calque 10</translation>
    </message>
    <message>
        <source>화면 높이에 대한 비율 (1이 전체)</source>
        <translation>Proportion de la hauteur de l&apos;écran (1 = totale)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 10</translation>
    </message>
    <message>
        <source>-2에서 2</source>
        <translation>-2 à 2</translation>
    </message>
    <message>
        <source>입력의 레이어 10 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 10</translation>
    </message>
    <message>
        <source>X,Y,너비,높이 (화소)</source>
        <translation>X,Y,largeur,hauteur (pixels)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 너비를 정한다</source>
        <translation>Définir la largeur du calque 10</translation>
    </message>
    <message>
        <source>화면 너비에 대한 비율 (1이 전체)</source>
        <translation>Proportion de la largeur de l&apos;écran (1 = totale)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 10</translation>
    </message>
    <message>
        <source>화소 단위 X 좌표</source>
        <translation>Coordonnée X en pixels</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 10</translation>
    </message>
    <message>
        <source>화소 단위 Y 좌표</source>
        <translation>Coordonnée Y en pixels</translation>
    </message>
    <message>
        <source>입력의 레이어 10 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 10</translation>
    </message>
    <message>
        <source>0-5 (1이 원래 크기)</source>
        <translation>0-5 (1 = taille d&apos;origine)</translation>
    </message>
    <message>
        <source>입력의 레이어 1 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 높이를 정한다</source>
        <translation>Définir la hauteur du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 너비를 정한다</source>
        <translation>Définir la largeur du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 1</translation>
    </message>
    <message>
        <source>입력의 레이어 2 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 높이를 정한다</source>
        <translation>Définir la hauteur du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 너비를 정한다</source>
        <translation>Définir la largeur du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 2</translation>
    </message>
    <message>
        <source>입력의 레이어 3 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 높이를 정한다</source>
        <translation>Définir la hauteur du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 너비를 정한다</source>
        <translation>Définir la largeur du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 3</translation>
    </message>
    <message>
        <source>입력의 레이어 4 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 높이를 정한다</source>
        <translation>Définir la hauteur du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 너비를 정한다</source>
        <translation>Définir la largeur du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 4</translation>
    </message>
    <message>
        <source>입력의 레이어 5 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 높이를 정한다</source>
        <translation>Définir la hauteur du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 너비를 정한다</source>
        <translation>Définir la largeur du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 5</translation>
    </message>
    <message>
        <source>입력의 레이어 6 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 높이를 정한다</source>
        <translation>Définir la hauteur du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 너비를 정한다</source>
        <translation>Définir la largeur du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 6</translation>
    </message>
    <message>
        <source>입력의 레이어 7 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 높이를 정한다</source>
        <translation>Définir la hauteur du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 너비를 정한다</source>
        <translation>Définir la largeur du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 7</translation>
    </message>
    <message>
        <source>입력의 레이어 8 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 높이를 정한다</source>
        <translation>Définir la hauteur du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 너비를 정한다</source>
        <translation>Définir la largeur du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 8</translation>
    </message>
    <message>
        <source>입력의 레이어 9 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 높이를 정한다</source>
        <translation>Définir la hauteur du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 너비를 정한다</source>
        <translation>Définir la largeur du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque 9</translation>
    </message>
    <message>
        <source>입력의 레이어를 움직이며 바꾼다</source>
        <translation>Changer un calque de l&apos;entrée avec mouvement</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera,D</source>
        <translation>Numéro de calque et entrée séparés par une virgule : 1,Camera,D</translation>
    </message>
    <message>
        <source>동적 레이어에 입력을 넣는다</source>
        <translation>Placer une entrée dans le calque dynamique</translation>
    </message>
    <message>
        <source>넣을 입력</source>
        <translation>Entrée à placer</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 잘라내기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup le recadrage du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage gauche du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 오른쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage droit du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage haut du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 아래쪽 잘라내기를 정한다</source>
        <translation>Définir le recadrage bas du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 높이를 정한다</source>
        <translation>Définir la hauteur du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 가로 위치를 정한다</source>
        <translation>Définir la position horizontale du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 세로 위치를 정한다</source>
        <translation>Définir la position verticale du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위치와 크기를 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la position et la taille du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 너비를 정한다</source>
        <translation>Définir la largeur du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 위치를 정한다</source>
        <translation>Définir la position gauche du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 위치를 정한다</source>
        <translation>Définir la position haute du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 확대 배율을 정한다</source>
        <translation>Définir le zoom du calque dynamique</translation>
    </message>
    <message>
        <source>입력의 가로 위치를 정한다</source>
        <translation>Définir la position horizontale de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 세로 위치를 정한다</source>
        <translation>Définir la position verticale de l&apos;entrée</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과를 정한다</source>
        <translation>Définir l&apos;effet de transition d&apos;une entrée photos</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>Nom de l&apos;effet</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과 시간을 정한다</source>
        <translation>Définir la durée de transition d&apos;une entrée photos</translation>
    </message>
    <message>
        <source>사진 입력이 다음 사진으로 넘어가는 간격을 정한다</source>
        <translation>Définir l&apos;intervalle avant la photo suivante d&apos;une entrée photos</translation>
    </message>
    <message>
        <source>간격 (초)</source>
        <translation>Intervalle (s)</translation>
    </message>
    <message>
        <source>재생 위치를 옮긴다</source>
        <translation>Déplacer la position de lecture</translation>
    </message>
    <message>
        <source>위치 (밀리초)</source>
        <translation>Position (ms)</translation>
    </message>
    <message>
        <source>재생 속도를 정한다</source>
        <translation>Définir la vitesse de lecture</translation>
    </message>
    <message>
        <source>배속 (1이 보통)</source>
        <translation>Facteur de vitesse (1 = normal)</translation>
    </message>
    <message>
        <source>느린 재생 속도를 정한다</source>
        <translation>Définir la vitesse du ralenti</translation>
    </message>
    <message>
        <source>배속 0.1-1</source>
        <translation>Facteur de vitesse 0,1-1</translation>
    </message>
    <message>
        <source>입력의 확대 배율을 정한다</source>
        <translation>Définir le zoom de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 끈다</source>
        <translation>Désactiver l&apos;accentuation de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 켠다</source>
        <translation>Activer l&apos;accentuation de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 두 레이어를 움직이며 맞바꾼다</source>
        <translation>Échanger deux calques de l&apos;entrée avec mouvement</translation>
    </message>
    <message>
        <source>맞바꿀 레이어 번호를 쉼표로: 1,2,D</source>
        <translation>Numéros des calques à échanger séparés par une virgule : 1,2,D</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 소리를 정한다</source>
        <translation>Définir le son envoyé à l&apos;appel vidéo</translation>
    </message>
    <message>
        <source>소리 원본 (Master, BusA …)</source>
        <translation>Source sonore (Master, BusA …)</translation>
    </message>
    <message>
        <source>영상 통화에 연결한다</source>
        <translation>Connecter l&apos;appel vidéo</translation>
    </message>
    <message>
        <source>영상 통화에 다시 연결한다</source>
        <translation>Reconnecter l&apos;appel vidéo</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 화면을 정한다</source>
        <translation>Définir l&apos;image envoyée à l&apos;appel vidéo</translation>
    </message>
    <message>
        <source>화면 원본 (Output, Preview …)</source>
        <translation>Source d&apos;image (Output, Preview …)</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작한다</source>
        <translation>Démarrer l&apos;enregistrement d&apos;une entrée de retard vidéo</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작하거나 멈춘다</source>
        <translation>Démarrer ou arrêter l&apos;enregistrement d&apos;une entrée de retard vidéo</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 멈춘다</source>
        <translation>Arrêter l&apos;enregistrement d&apos;une entrée de retard vidéo</translation>
    </message>
    <message>
        <source>입력의 재생이 끝날 때까지 기다린다</source>
        <translation>Attendre la fin de la lecture de l&apos;entrée</translation>
    </message>
    <message>
        <source>화상 회의에 들어간다</source>
        <translation>Rejoindre la visioconférence</translation>
    </message>
    <message>
        <source>회의 번호와 암호를 쉼표로</source>
        <translation>Numéro de réunion et mot de passe séparés par une virgule</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 끈다</source>
        <translation>Couper mon micro dans la visioconférence</translation>
    </message>
    <message>
        <source>화상 회의 참가자를 이름으로 고른다</source>
        <translation>Choisir un participant de la visioconférence par son nom</translation>
    </message>
    <message>
        <source>참가자 이름</source>
        <translation>Nom du participant</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 켠다</source>
        <translation>Réactiver mon micro dans la visioconférence</translation>
    </message>
    <message>
        <source>멀티뷰 레이어의 순서를 바꾼다</source>
        <translation>Modifier l&apos;ordre des calques multivue</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켜거나 끈다</source>
        <translation>Basculer un calque multivue de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 끈다</source>
        <translation>Désactiver un calque multivue de l&apos;entrée</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켠다</source>
        <translation>Activer un calque multivue de l&apos;entrée</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée sur l&apos;incrustation 1</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올린다</source>
        <translation>Afficher l&apos;entrée sur l&apos;incrustation 1</translation>
    </message>
    <message>
        <source>오버레이 1에 마지막 입력을 다시 올린다</source>
        <translation>Réafficher la dernière entrée sur l&apos;incrustation 1</translation>
    </message>
    <message>
        <source>오버레이 1을 전환 없이 끈다</source>
        <translation>Couper l&apos;incrustation 1 sans transition</translation>
    </message>
    <message>
        <source>오버레이 1에서 입력을 내린다</source>
        <translation>Retirer l&apos;entrée de l&apos;incrustation 1</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 전체 화면으로 키운다</source>
        <translation>Agrandir l&apos;entrée de l&apos;incrustation 1 en plein écran</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée sur l&apos;incrustation 2</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올린다</source>
        <translation>Afficher l&apos;entrée sur l&apos;incrustation 2</translation>
    </message>
    <message>
        <source>오버레이 2에 마지막 입력을 다시 올린다</source>
        <translation>Réafficher la dernière entrée sur l&apos;incrustation 2</translation>
    </message>
    <message>
        <source>오버레이 2을 전환 없이 끈다</source>
        <translation>Couper l&apos;incrustation 2 sans transition</translation>
    </message>
    <message>
        <source>오버레이 2에서 입력을 내린다</source>
        <translation>Retirer l&apos;entrée de l&apos;incrustation 2</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 전체 화면으로 키운다</source>
        <translation>Agrandir l&apos;entrée de l&apos;incrustation 2 en plein écran</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée sur l&apos;incrustation 3</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올린다</source>
        <translation>Afficher l&apos;entrée sur l&apos;incrustation 3</translation>
    </message>
    <message>
        <source>오버레이 3에 마지막 입력을 다시 올린다</source>
        <translation>Réafficher la dernière entrée sur l&apos;incrustation 3</translation>
    </message>
    <message>
        <source>오버레이 3을 전환 없이 끈다</source>
        <translation>Couper l&apos;incrustation 3 sans transition</translation>
    </message>
    <message>
        <source>오버레이 3에서 입력을 내린다</source>
        <translation>Retirer l&apos;entrée de l&apos;incrustation 3</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 전체 화면으로 키운다</source>
        <translation>Agrandir l&apos;entrée de l&apos;incrustation 3 en plein écran</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée sur l&apos;incrustation 4</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올린다</source>
        <translation>Afficher l&apos;entrée sur l&apos;incrustation 4</translation>
    </message>
    <message>
        <source>오버레이 4에 마지막 입력을 다시 올린다</source>
        <translation>Réafficher la dernière entrée sur l&apos;incrustation 4</translation>
    </message>
    <message>
        <source>오버레이 4을 전환 없이 끈다</source>
        <translation>Couper l&apos;incrustation 4 sans transition</translation>
    </message>
    <message>
        <source>오버레이 4에서 입력을 내린다</source>
        <translation>Retirer l&apos;entrée de l&apos;incrustation 4</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 전체 화면으로 키운다</source>
        <translation>Agrandir l&apos;entrée de l&apos;incrustation 4 en plein écran</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée sur l&apos;incrustation 5</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올린다</source>
        <translation>Afficher l&apos;entrée sur l&apos;incrustation 5</translation>
    </message>
    <message>
        <source>오버레이 5에 마지막 입력을 다시 올린다</source>
        <translation>Réafficher la dernière entrée sur l&apos;incrustation 5</translation>
    </message>
    <message>
        <source>오버레이 5을 전환 없이 끈다</source>
        <translation>Couper l&apos;incrustation 5 sans transition</translation>
    </message>
    <message>
        <source>오버레이 5에서 입력을 내린다</source>
        <translation>Retirer l&apos;entrée de l&apos;incrustation 5</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 전체 화면으로 키운다</source>
        <translation>Agrandir l&apos;entrée de l&apos;incrustation 5 en plein écran</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée sur l&apos;incrustation 6</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올린다</source>
        <translation>Afficher l&apos;entrée sur l&apos;incrustation 6</translation>
    </message>
    <message>
        <source>오버레이 6에 마지막 입력을 다시 올린다</source>
        <translation>Réafficher la dernière entrée sur l&apos;incrustation 6</translation>
    </message>
    <message>
        <source>오버레이 6을 전환 없이 끈다</source>
        <translation>Couper l&apos;incrustation 6 sans transition</translation>
    </message>
    <message>
        <source>오버레이 6에서 입력을 내린다</source>
        <translation>Retirer l&apos;entrée de l&apos;incrustation 6</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 전체 화면으로 키운다</source>
        <translation>Agrandir l&apos;entrée de l&apos;incrustation 6 en plein écran</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée sur l&apos;incrustation 7</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올린다</source>
        <translation>Afficher l&apos;entrée sur l&apos;incrustation 7</translation>
    </message>
    <message>
        <source>오버레이 7에 마지막 입력을 다시 올린다</source>
        <translation>Réafficher la dernière entrée sur l&apos;incrustation 7</translation>
    </message>
    <message>
        <source>오버레이 7을 전환 없이 끈다</source>
        <translation>Couper l&apos;incrustation 7 sans transition</translation>
    </message>
    <message>
        <source>오버레이 7에서 입력을 내린다</source>
        <translation>Retirer l&apos;entrée de l&apos;incrustation 7</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 전체 화면으로 키운다</source>
        <translation>Agrandir l&apos;entrée de l&apos;incrustation 7 en plein écran</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée sur l&apos;incrustation 8</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올린다</source>
        <translation>Afficher l&apos;entrée sur l&apos;incrustation 8</translation>
    </message>
    <message>
        <source>오버레이 8에 마지막 입력을 다시 올린다</source>
        <translation>Réafficher la dernière entrée sur l&apos;incrustation 8</translation>
    </message>
    <message>
        <source>오버레이 8을 전환 없이 끈다</source>
        <translation>Couper l&apos;incrustation 8 sans transition</translation>
    </message>
    <message>
        <source>오버레이 8에서 입력을 내린다</source>
        <translation>Retirer l&apos;entrée de l&apos;incrustation 8</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 전체 화면으로 키운다</source>
        <translation>Agrandir l&apos;entrée de l&apos;incrustation 8 en plein écran</translation>
    </message>
    <message>
        <source>모든 오버레이를 끈다</source>
        <translation>Couper toutes les incrustations</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée de l&apos;incrustation 1 dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée de l&apos;incrustation 2 dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée de l&apos;incrustation 3 dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée de l&apos;incrustation 4 dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée de l&apos;incrustation 5 dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée de l&apos;incrustation 6 dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée de l&apos;incrustation 7 dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Afficher ou retirer l&apos;entrée de l&apos;incrustation 8 dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>멀티뷰 레이어에 입력을 넣는다</source>
        <translation>Placer une entrée dans un calque multivue</translation>
    </message>
    <message>
        <source>재생 목록의 다음 항목으로 넘어간다</source>
        <translation>Passer à l&apos;élément suivant de la playlist</translation>
    </message>
    <message>
        <source>재생 목록의 이전 항목으로 돌아간다</source>
        <translation>Revenir à l&apos;élément précédent de la playlist</translation>
    </message>
    <message>
        <source>재생 목록을 고른다</source>
        <translation>Choisir une playlist</translation>
    </message>
    <message>
        <source>재생 목록 이름</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message>
        <source>재생 목록을 시작한다</source>
        <translation>Démarrer la playlist</translation>
    </message>
    <message>
        <source>재생 목록을 멈춘다</source>
        <translation>Arrêter la playlist</translation>
    </message>
    <message>
        <source>스크립트를 실행한다</source>
        <translation>Exécuter un script</translation>
    </message>
    <message>
        <source>스크립트 이름</source>
        <translation>Nom du script</translation>
    </message>
    <message>
        <source>주어진 스크립트 코드를 실행한다</source>
        <translation>Exécuter le code de script fourni</translation>
    </message>
    <message>
        <source>실행할 코드</source>
        <translation>Code à exécuter</translation>
    </message>
    <message>
        <source>스크립트를 멈춘다</source>
        <translation>Arrêter un script</translation>
    </message>
    <message>
        <source>모든 스크립트를 멈춘다</source>
        <translation>Arrêter tous les scripts</translation>
    </message>
    <message>
        <source>코드로 실행한 스크립트를 멈춘다</source>
        <translation>Arrêter les scripts lancés depuis du code</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 1</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 2</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 3</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 4</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 5</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 6</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 7</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 8</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 9</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 10</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 11</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 12</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 13</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 14</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 15</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Passer le canal de replay A sur la caméra 16</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>Ajouter du texte à la description du dernier événement</translation>
    </message>
    <message>
        <source>리플레이 채널: A, B 또는 생략 (선택된 채널)</source>
        <translation>Canal de replay : A, B ou omis (canal sélectionné)</translation>
    </message>
    <message>
        <source>붙일 글</source>
        <translation>Texte à ajouter</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>Ajouter du texte à une description de caméra du dernier événement</translation>
    </message>
    <message>
        <source>카메라 번호와 글을 쉼표로</source>
        <translation>Numéro de caméra et texte séparés par une virgule</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>Ajouter du texte à la description de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>Ajouter du texte à une description de caméra de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 1</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 2</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 3</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 4</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 5</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 6</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 7</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 8</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 9</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 10</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 11</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 12</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 13</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 14</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 15</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Passer le canal de replay B sur la caméra 16</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 1</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 2</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 3</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 4</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 5</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 6</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 7</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 8</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 9</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 10</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 11</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 12</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 13</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 14</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 15</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Passer le canal de replay sélectionné sur la caméra 16</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 1</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 2</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 3</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 4</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 5</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 6</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 7</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 8</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 9</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 10</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 11</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 12</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 13</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 14</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 15</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Passer le canal de replay C sur la caméra 16</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 바꾼다</source>
        <translation>Inverser le sens de lecture du replay</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 조금씩 바꾼다</source>
        <translation>Ajuster progressivement la vitesse du replay</translation>
    </message>
    <message>
        <source>바꿀 양 (-1에서 1)</source>
        <translation>Quantité de changement (-1 à 1)</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록에 복사한다</source>
        <translation>Copier le dernier événement dans une autre liste</translation>
    </message>
    <message>
        <source>대상 목록 번호</source>
        <translation>Numéro de la liste cible</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록에 복사한다</source>
        <translation>Copier l&apos;événement sélectionné dans une autre liste</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 1</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 2</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 3</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 4</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 5</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 6</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 7</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 8</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 9</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 10</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 11</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 12</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 13</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 14</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 15</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Passer le canal de replay D sur la caméra 16</translation>
    </message>
    <message>
        <source>마지막 이벤트를 지운다</source>
        <translation>Supprimer le dernier événement</translation>
    </message>
    <message>
        <source>선택된 이벤트를 지운다</source>
        <translation>Supprimer l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>마지막 이벤트를 복제한다</source>
        <translation>Dupliquer le dernier événement</translation>
    </message>
    <message>
        <source>선택된 이벤트를 복제한다</source>
        <translation>Dupliquer l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 파일로 내보낸다</source>
        <translation>Exporter tous les événements de la liste dans des fichiers</translation>
    </message>
    <message>
        <source>마지막 이벤트를 파일로 내보낸다</source>
        <translation>Exporter le dernier événement dans un fichier</translation>
    </message>
    <message>
        <source>선택된 이벤트를 파일로 내보낸다</source>
        <translation>Exporter l&apos;événement sélectionné dans un fichier</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 뒤로 돌린다</source>
        <translation>Rembobiner rapidement le replay</translation>
    </message>
    <message>
        <source>배속</source>
        <translation>Facteur de vitesse</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 앞으로 돌린다</source>
        <translation>Avancer rapidement le replay</translation>
    </message>
    <message>
        <source>리플레이를 프레임 단위로 건너뛴다</source>
        <translation>Avancer le replay image par image</translation>
    </message>
    <message>
        <source>건너뛸 프레임 수 (음수면 뒤로)</source>
        <translation>Nombre d&apos;images (négatif : en arrière)</translation>
    </message>
    <message>
        <source>가속하며 빠르게 프레임을 건너뛴다</source>
        <translation>Avancer image par image en accélérant vite</translation>
    </message>
    <message>
        <source>가속하며 보통으로 프레임을 건너뛴다</source>
        <translation>Avancer image par image en accélérant normalement</translation>
    </message>
    <message>
        <source>가속하며 느리게 프레임을 건너뛴다</source>
        <translation>Avancer image par image en accélérant lentement</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 끈다</source>
        <translation>Désactiver l&apos;avance rapide image par image</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 켠다</source>
        <translation>Activer l&apos;avance rapide image par image</translation>
    </message>
    <message>
        <source>리플레이를 지금 녹화 중인 자리로 옮긴다</source>
        <translation>Placer le replay à la position en cours d&apos;enregistrement</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점으로 옮긴다</source>
        <translation>Aller au point d&apos;entrée de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점으로 옮긴다</source>
        <translation>Aller au point de sortie de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>마지막 이벤트에서 카메라를 뺀다</source>
        <translation>Retirer une caméra du dernier événement</translation>
    </message>
    <message>
        <source>카메라 번호</source>
        <translation>Numéro de caméra</translation>
    </message>
    <message>
        <source>마지막 이벤트에 카메라를 넣는다</source>
        <translation>Ajouter une caméra au dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>Limiter le dernier événement à une seule caméra</translation>
    </message>
    <message>
        <source>리플레이를 라이브 자리로 옮긴다</source>
        <translation>Placer le replay sur le direct</translation>
    </message>
    <message>
        <source>리플레이를 라이브와 녹화본 사이에서 바꾼다</source>
        <translation>Basculer le replay entre direct et enregistrement</translation>
    </message>
    <message>
        <source>표시 중인 시작 지점을 취소한다</source>
        <translation>Annuler le point d&apos;entrée marqué</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Marquer la position actuelle comme début d&apos;événement</translation>
    </message>
    <message>
        <source>라이브 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Marquer la position du direct comme début d&apos;événement</translation>
    </message>
    <message>
        <source>지금 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Marquer comme événement la durée précédant la position actuelle</translation>
    </message>
    <message>
        <source>이벤트 길이 (초)</source>
        <translation>Durée de l&apos;événement (s)</translation>
    </message>
    <message>
        <source>라이브 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Marquer comme événement la durée précédant le direct</translation>
    </message>
    <message>
        <source>라이브 자리부터 앞으로의 시간만큼을 이벤트로 표시한다</source>
        <translation>Marquer comme événement la durée à partir du direct</translation>
    </message>
    <message>
        <source>녹화본 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Marquer comme événement la durée précédant la position enregistrée</translation>
    </message>
    <message>
        <source>녹화본 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Marquer la position enregistrée comme début d&apos;événement</translation>
    </message>
    <message>
        <source>녹화본의 지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Marquer la position actuelle de l&apos;enregistrement comme début d&apos;événement</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 끝 지점으로 표시해 이벤트를 만든다</source>
        <translation>Marquer la position actuelle comme fin et créer l&apos;événement</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록으로 옮긴다</source>
        <translation>Déplacer le dernier événement vers une autre liste</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록으로 옮긴다</source>
        <translation>Déplacer l&apos;événement sélectionné vers une autre liste</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 아래로 옮긴다</source>
        <translation>Descendre l&apos;événement sélectionné dans la liste</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 위로 옮긴다</source>
        <translation>Monter l&apos;événement sélectionné dans la liste</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 옮긴다</source>
        <translation>Déplacer le point d&apos;entrée de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>옮길 프레임 수</source>
        <translation>Nombre d&apos;images de déplacement</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 옮긴다</source>
        <translation>Déplacer le point de sortie de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>리플레이 재생을 멈춘다</source>
        <translation>Mettre le replay en pause</translation>
    </message>
    <message>
        <source>리플레이를 재생한다</source>
        <translation>Lire le replay</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 차례로 재생한다</source>
        <translation>Lire dans l&apos;ordre tous les événements de la liste</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Lire tous les événements de la liste et passer au programme</translation>
    </message>
    <message>
        <source>리플레이를 뒤로 재생한다</source>
        <translation>Lire le replay à l&apos;envers</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생한다</source>
        <translation>Lire un événement par son numéro</translation>
    </message>
    <message>
        <source>이벤트 번호</source>
        <translation>Numéro d&apos;événement</translation>
    </message>
    <message>
        <source>이벤트 번호들을 차례로 재생한다</source>
        <translation>Lire dans l&apos;ordre les événements indiqués</translation>
    </message>
    <message>
        <source>이벤트 번호를 쉼표로</source>
        <translation>Numéros d&apos;événements séparés par des virgules</translation>
    </message>
    <message>
        <source>이벤트 번호들을 재생하며 송출로 전환한다</source>
        <translation>Lire les événements indiqués et passer au programme</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생하며 송출로 전환한다</source>
        <translation>Lire un événement par son numéro et passer au programme</translation>
    </message>
    <message>
        <source>리플레이를 앞으로 재생한다</source>
        <translation>Lire le replay vers l&apos;avant</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생한다</source>
        <translation>Lire le dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Lire le dernier événement et passer au programme</translation>
    </message>
    <message>
        <source>다음 이벤트를 재생한다</source>
        <translation>Lire l&apos;événement suivant</translation>
    </message>
    <message>
        <source>리플레이를 재생하거나 멈춘다</source>
        <translation>Lire ou mettre en pause le replay</translation>
    </message>
    <message>
        <source>이전 이벤트를 재생한다</source>
        <translation>Lire l&apos;événement précédent</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생한다</source>
        <translation>Lire l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Lire l&apos;événement sélectionné et passer au programme</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 끈다</source>
        <translation>Désactiver la vue en quatre du replay</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켠다</source>
        <translation>Activer la vue en quatre du replay</translation>
    </message>
    <message>
        <source>리플레이를 녹화본 자리로 옮긴다</source>
        <translation>Placer le replay sur la position enregistrée</translation>
    </message>
    <message>
        <source>선택된 이벤트 안에서 재생 위치를 옮긴다</source>
        <translation>Déplacer la position de lecture dans l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>옮길 양 (-1에서 1)</source>
        <translation>Quantité de déplacement (-1 à 1)</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 선택한다</source>
        <translation>Sélectionner tous les événements de la liste</translation>
    </message>
    <message>
        <source>리플레이 채널 A를 고른다</source>
        <translation>Choisir le canal de replay A</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 함께 고른다</source>
        <translation>Choisir ensemble les canaux de replay A et B</translation>
    </message>
    <message>
        <source>리플레이 채널 B를 고른다</source>
        <translation>Choisir le canal de replay B</translation>
    </message>
    <message>
        <source>선택된 이벤트에서 카메라를 뺀다</source>
        <translation>Retirer une caméra de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트에 카메라를 넣는다</source>
        <translation>Ajouter une caméra à l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>Limiter l&apos;événement sélectionné à une seule caméra</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 1을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 1</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 2을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 2</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 3을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 3</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 4을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 4</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 5을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 5</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 6을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 6</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 7을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 7</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 8을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 8</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 9을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 9</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 10을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 10</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 11을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 11</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 12을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 12</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 13을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 13</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 14을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 14</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 15을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 15</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 16을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 16</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 17을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 17</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 18을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 18</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 19을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 19</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 20을 고른다</source>
        <translation>Choisir la liste d&apos;événements de replay 20</translation>
    </message>
    <message>
        <source>이벤트를 번호로 선택한다</source>
        <translation>Sélectionner un événement par son numéro</translation>
    </message>
    <message>
        <source>첫 이벤트를 선택한다</source>
        <translation>Sélectionner le premier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트를 선택한다</source>
        <translation>Sélectionner le dernier événement</translation>
    </message>
    <message>
        <source>다음 이벤트를 선택한다</source>
        <translation>Sélectionner l&apos;événement suivant</translation>
    </message>
    <message>
        <source>이전 이벤트를 선택한다</source>
        <translation>Sélectionner l&apos;événement précédent</translation>
    </message>
    <message>
        <source>리플레이 소리를 낼 카메라를 정한다</source>
        <translation>Définir la caméra dont le son est joué en replay</translation>
    </message>
    <message>
        <source>카메라 번호 또는 None</source>
        <translation>Numéro de caméra ou None</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간으로 맞춘다</source>
        <translation>Caler le canal B sur le temps du canal A</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간과 카메라로 맞춘다</source>
        <translation>Caler le canal B sur le temps et la caméra du canal A</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간으로 맞춘다</source>
        <translation>Caler le canal A sur le temps du canal B</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간과 카메라로 맞춘다</source>
        <translation>Caler le canal A sur le temps et la caméra du canal B</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 뒤로 정한다</source>
        <translation>Régler le replay en lecture arrière</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 앞으로 정한다</source>
        <translation>Régler le replay en lecture avant</translation>
    </message>
    <message>
        <source>이벤트의 카메라를 번호로 정한다</source>
        <translation>Définir les caméras d&apos;un événement par son numéro</translation>
    </message>
    <message>
        <source>이벤트 번호와 카메라 번호들을 쉼표로</source>
        <translation>Numéro d&apos;événement et numéros de caméras séparés par des virgules</translation>
    </message>
    <message>
        <source>이벤트의 카메라 설명 글을 번호로 정한다</source>
        <translation>Définir la description de caméra d&apos;un événement par son numéro</translation>
    </message>
    <message>
        <source>이벤트 번호, 카메라 번호와 글을 쉼표로</source>
        <translation>Numéro d&apos;événement, numéro de caméra et texte séparés par des virgules</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글을 정한다</source>
        <translation>Définir la description du dernier événement</translation>
    </message>
    <message>
        <source>설명 글</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글을 정한다</source>
        <translation>Définir une description de caméra du dernier événement</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글을 정한다</source>
        <translation>Définir la description de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글을 정한다</source>
        <translation>Définir une description de caméra de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 정한다</source>
        <translation>Définir la vitesse du replay</translation>
    </message>
    <message>
        <source>배속 0-2</source>
        <translation>Facteur de vitesse 0-2</translation>
    </message>
    <message>
        <source>리플레이를 시각으로 옮긴다</source>
        <translation>Placer le replay à une heure donnée</translation>
    </message>
    <message>
        <source>시각 (hh:mm:ss)</source>
        <translation>Heure (hh:mm:ss)</translation>
    </message>
    <message>
        <source>리플레이 창을 보이거나 숨긴다</source>
        <translation>Afficher ou masquer la fenêtre de replay</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작한다</source>
        <translation>Démarrer l&apos;enregistrement du replay</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작하거나 멈춘다</source>
        <translation>Démarrer ou arrêter l&apos;enregistrement du replay</translation>
    </message>
    <message>
        <source>이벤트 재생을 멈춘다</source>
        <translation>Arrêter la lecture de l&apos;événement</translation>
    </message>
    <message>
        <source>리플레이 녹화를 멈춘다</source>
        <translation>Arrêter l&apos;enregistrement du replay</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 맞바꾼다</source>
        <translation>Échanger les canaux de replay A et B</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 1 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 2 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 3 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 4 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 5 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 6 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 7 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 8 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 9 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 10 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 11 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 12 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 13 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 14 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 15 du dernier événement</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 16 du dernier événement</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켜거나 끈다</source>
        <translation>Basculer la vue en quatre du replay</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 1 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 2 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 3 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 4 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 5 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 6 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 7 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 8 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 9 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 10 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 11 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 12 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 13 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 14 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 15 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>Ajouter ou retirer la caméra 16 de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 지금 자리로 바꾼다</source>
        <translation>Placer le point d&apos;entrée de l&apos;événement sélectionné à la position actuelle</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 지금 자리로 바꾼다</source>
        <translation>Placer le point de sortie de l&apos;événement sélectionné à la position actuelle</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 지금 속도로 바꾼다</source>
        <translation>Régler la vitesse de l&apos;événement sélectionné sur la vitesse actuelle</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 기본값으로 되돌린다</source>
        <translation>Rétablir la vitesse par défaut de l&apos;événement sélectionné</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 주어진 값으로 바꾼다</source>
        <translation>Régler la vitesse de l&apos;événement sélectionné sur la valeur donnée</translation>
    </message>
    <message>
        <source>NDI 원본에 명령을 보낸다</source>
        <translation>Envoyer une commande à une source NDI</translation>
    </message>
    <message>
        <source>보낼 명령 글</source>
        <translation>Texte de commande à envoyer</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 목록 번호로 고른다</source>
        <translation>Choisir la source d&apos;une entrée NDI par son numéro dans la liste</translation>
    </message>
    <message>
        <source>원본 번호 (0부터)</source>
        <translation>Numéro de source (à partir de 0)</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 이름으로 고른다</source>
        <translation>Choisir la source d&apos;une entrée NDI par son nom</translation>
    </message>
    <message>
        <source>원본 이름</source>
        <translation>Nom de la source</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 시작한다</source>
        <translation>Démarrer l&apos;enregistrement d&apos;une source NDI</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 멈춘다</source>
        <translation>Arrêter l&apos;enregistrement d&apos;une source NDI</translation>
    </message>
    <message>
        <source>NDI 입력의 소리 받기를 정한다</source>
        <translation>Définir la réception du son d&apos;une entrée NDI</translation>
    </message>
    <message>
        <source>True 또는 False</source>
        <translation>True ou False</translation>
    </message>
    <message>
        <source>NDI 입력을 소리만 받게 정한다</source>
        <translation>Régler une entrée NDI pour ne recevoir que le son</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 대역폭 받기를 정한다</source>
        <translation>Définir la réception basse bande passante d&apos;une entrée NDI</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 지연 받기를 정한다</source>
        <translation>Définir la réception faible latence d&apos;une entrée NDI</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 끈다</source>
        <translation>Désactiver la réception en qualité aperçu d&apos;une entrée OMT</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 켠다</source>
        <translation>Activer la réception en qualité aperçu d&apos;une entrée OMT</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 목록 번호로 고른다</source>
        <translation>Choisir la source d&apos;une entrée OMT par son numéro dans la liste</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 이름으로 고른다</source>
        <translation>Choisir la source d&apos;une entrée OMT par son nom</translation>
    </message>
    <message>
        <source>PTZ 카메라의 지금 자리로 가상 입력을 만든다</source>
        <translation>Créer une entrée virtuelle à la position actuelle de la caméra PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라의 자동 초점을 켠다</source>
        <translation>Activer l&apos;autofocus de la caméra PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 멀리 옮긴다</source>
        <translation>Faire la mise au point de la caméra PTZ vers le lointain</translation>
    </message>
    <message>
        <source>속도 0-1</source>
        <translation>Vitesse 0-1</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 손으로 맞추게 한다</source>
        <translation>Passer la caméra PTZ en mise au point manuelle</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 가까이 옮긴다</source>
        <translation>Faire la mise au point de la caméra PTZ vers le proche</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점 옮기기를 멈춘다</source>
        <translation>Arrêter la mise au point de la caméra PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라를 처음 자리로 돌린다</source>
        <translation>Ramener la caméra PTZ en position initiale</translation>
    </message>
    <message>
        <source>PTZ 카메라를 아래로 움직인다</source>
        <translation>Déplacer la caméra PTZ vers le bas</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 아래로 움직인다</source>
        <translation>Déplacer la caméra PTZ en bas à gauche</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 아래로 움직인다</source>
        <translation>Déplacer la caméra PTZ en bas à droite</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽으로 움직인다</source>
        <translation>Déplacer la caméra PTZ vers la gauche</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽으로 움직인다</source>
        <translation>Déplacer la caméra PTZ vers la droite</translation>
    </message>
    <message>
        <source>PTZ 카메라의 움직임을 멈춘다</source>
        <translation>Arrêter le mouvement de la caméra PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라를 가상 입력의 자리로 옮긴다</source>
        <translation>Amener la caméra PTZ à la position d&apos;une entrée virtuelle</translation>
    </message>
    <message>
        <source>PTZ 카메라를 번호로 고른 가상 입력의 자리로 옮긴다</source>
        <translation>Amener la caméra PTZ à la position d&apos;une entrée virtuelle choisie par numéro</translation>
    </message>
    <message>
        <source>가상 입력 번호 (1부터)</source>
        <translation>Numéro de l&apos;entrée virtuelle (à partir de 1)</translation>
    </message>
    <message>
        <source>PTZ 카메라를 위로 움직인다</source>
        <translation>Déplacer la caméra PTZ vers le haut</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 위로 움직인다</source>
        <translation>Déplacer la caméra PTZ en haut à gauche</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 위로 움직인다</source>
        <translation>Déplacer la caméra PTZ en haut à droite</translation>
    </message>
    <message>
        <source>가상 입력의 자리를 PTZ 카메라의 지금 자리로 바꾼다</source>
        <translation>Mettre à jour la position d&apos;une entrée virtuelle avec celle de la caméra PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라를 확대한다</source>
        <translation>Zoomer avant avec la caméra PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라를 축소한다</source>
        <translation>Zoomer arrière avec la caméra PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라의 확대·축소를 멈춘다</source>
        <translation>Arrêter le zoom de la caméra PTZ</translation>
    </message>
    <message>
        <source>마지막으로 연 프리셋을 다시 연다</source>
        <translation>Rouvrir le dernier préréglage ouvert</translation>
    </message>
    <message>
        <source>프리셋 파일을 연다</source>
        <translation>Ouvrir un fichier de préréglage</translation>
    </message>
    <message>
        <source>프리셋 파일 경로</source>
        <translation>Chemin du fichier de préréglage</translation>
    </message>
    <message>
        <source>지금 제작을 프리셋 파일로 저장한다</source>
        <translation>Enregistrer la production actuelle dans un fichier de préréglage</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 끈다</source>
        <translation>Désactiver l&apos;avance automatique des lignes d&apos;une source de données</translation>
    </message>
    <message>
        <source>데이터 원본과 표 이름</source>
        <translation>Source de données et nom de la table</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켠다</source>
        <translation>Activer l&apos;avance automatique des lignes d&apos;une source de données</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켜거나 끈다</source>
        <translation>Basculer l&apos;avance automatique des lignes d&apos;une source de données</translation>
    </message>
    <message>
        <source>데이터 원본의 다음 줄로 넘어간다</source>
        <translation>Passer à la ligne suivante d&apos;une source de données</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 멈춘다</source>
        <translation>Arrêter la lecture d&apos;une source de données</translation>
    </message>
    <message>
        <source>데이터 원본 이름</source>
        <translation>Nom de la source de données</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작한다</source>
        <translation>Démarrer la lecture d&apos;une source de données</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작하거나 멈춘다</source>
        <translation>Démarrer ou arrêter la lecture d&apos;une source de données</translation>
    </message>
    <message>
        <source>데이터 원본의 이전 줄로 돌아간다</source>
        <translation>Revenir à la ligne précédente d&apos;une source de données</translation>
    </message>
    <message>
        <source>데이터 원본의 줄을 번호로 고른다</source>
        <translation>Choisir une ligne d&apos;une source de données par son numéro</translation>
    </message>
    <message>
        <source>데이터 원본, 표 이름과 줄 번호</source>
        <translation>Source de données, nom de la table et numéro de ligne</translation>
    </message>
    <message>
        <source>웹 입력의 이전 페이지로 돌아간다</source>
        <translation>Revenir à la page précédente d&apos;une entrée web</translation>
    </message>
    <message>
        <source>웹 입력의 다음 페이지로 간다</source>
        <translation>Aller à la page suivante d&apos;une entrée web</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보내지 않는다</source>
        <translation>Ne plus envoyer le clavier à une entrée web</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보낸다</source>
        <translation>Envoyer le clavier à une entrée web</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보내지 않는다</source>
        <translation>Ne plus envoyer la souris à une entrée web</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보낸다</source>
        <translation>Envoyer la souris à une entrée web</translation>
    </message>
    <message>
        <source>웹 입력의 주소를 바꾼다</source>
        <translation>Modifier l&apos;adresse d&apos;une entrée web</translation>
    </message>
    <message>
        <source>새 주소</source>
        <translation>Nouvelle adresse</translation>
    </message>
    <message>
        <source>웹 입력을 다시 읽는다</source>
        <translation>Recharger une entrée web</translation>
    </message>
    <message>
        <source>다음 댓글로 넘어간다</source>
        <translation>Passer au commentaire suivant</translation>
    </message>
    <message>
        <source>이전 댓글로 돌아간다</source>
        <translation>Revenir au commentaire précédent</translation>
    </message>
    <message>
        <source>댓글을 화면에 띄운다</source>
        <translation>Afficher un commentaire à l&apos;écran</translation>
    </message>
    <message>
        <source>띄운 댓글을 내린다</source>
        <translation>Retirer le commentaire affiché</translation>
    </message>
    <message>
        <source>지금 댓글을 건너뛴다</source>
        <translation>Passer le commentaire actuel</translation>
    </message>
    <message>
        <source>댓글을 목록에서 숨긴다</source>
        <translation>Masquer un commentaire de la liste</translation>
    </message>
    <message>
        <source>댓글 번호</source>
        <translation>Numéro du commentaire</translation>
    </message>
    <message>
        <source>숨긴 댓글을 다시 보인다</source>
        <translation>Réafficher un commentaire masqué</translation>
    </message>
    <message>
        <source>댓글 거르기 낱말을 정한다</source>
        <translation>Définir les mots de filtrage des commentaires</translation>
    </message>
    <message>
        <source>거를 낱말</source>
        <translation>Mots à filtrer</translation>
    </message>
    <message>
        <source>댓글 표시 설정을 바꾼다</source>
        <translation>Modifier les réglages d&apos;affichage des commentaires</translation>
    </message>
    <message>
        <source>설정 이름과 값을 쉼표로</source>
        <translation>Nom du réglage et valeur séparés par une virgule</translation>
    </message>
    <message>
        <source>그린 것을 모두 지운다</source>
        <translation>Effacer tous les dessins</translation>
    </message>
    <message>
        <source>대상 그리기 입력 (생략하면 Preview, Output, 첫 번째 그리기 입력 순)</source>
        <translation>Entrée de dessin cible (si omise : Preview, Output, puis la première entrée de dessin)</translation>
    </message>
    <message>
        <source>마지막 획을 되돌린다</source>
        <translation>Annuler le dernier trait</translation>
    </message>
    <message>
        <source>되돌린 획을 다시 그린다</source>
        <translation>Rétablir le trait annulé</translation>
    </message>
    <message>
        <source>그리기 도구를 바꾼다</source>
        <translation>Changer d&apos;outil de dessin</translation>
    </message>
    <message>
        <source>도구 이름 (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</source>
        <translation>Nom de l&apos;outil (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</translation>
    </message>
    <message>
        <source>레이저 포인터를 켜거나 끈다</source>
        <translation>Basculer le pointeur laser</translation>
    </message>
    <message>
        <source>그리기 색을 바꾼다</source>
        <translation>Modifier la couleur de dessin</translation>
    </message>
    <message>
        <source>색: #RRGGBB, 팔레트 번호 1-9 또는 팔레트 이름</source>
        <translation>Couleur : #RRGGBB, numéro de palette 1-9 ou nom de palette</translation>
    </message>
    <message>
        <source>선 굵기를 바꾼다</source>
        <translation>Modifier l&apos;épaisseur du trait</translation>
    </message>
    <message>
        <source>굵기 (화소)</source>
        <translation>Épaisseur (pixels)</translation>
    </message>
    <message>
        <source>그린 획이 사라지는 시간을 정한다</source>
        <translation>Définir le délai avant que les traits disparaissent</translation>
    </message>
    <message>
        <source>시간 (초, 0이면 남긴다)</source>
        <translation>Durée (s, 0 = conservés)</translation>
    </message>
    <message>
        <source>배경 화면을 멈춘다</source>
        <translation>Figer l&apos;image de fond</translation>
    </message>
    <message>
        <source>멈춘 배경 화면을 다시 움직인다</source>
        <translation>Libérer l&apos;image de fond figée</translation>
    </message>
    <message>
        <source>배경 화면을 멈추거나 다시 움직인다</source>
        <translation>Figer ou libérer l&apos;image de fond</translation>
    </message>
    <message>
        <source>그리기 배경 입력을 바꾼다</source>
        <translation>Modifier l&apos;entrée de fond du dessin</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>Entrée de fond</translation>
    </message>
    <message>
        <source>펜 압력 쓰기를 켜거나 끈다</source>
        <translation>Basculer la pression du stylet</translation>
    </message>
    <message>
        <source>선 다듬기 정도를 정한다</source>
        <translation>Définir le lissage des traits</translation>
    </message>
    <message>
        <source>0-100</source>
        <translation>0-100</translation>
    </message>
    <message>
        <source>그린 것을 그림 파일로 저장한다</source>
        <translation>Enregistrer le dessin dans un fichier image</translation>
    </message>
    <message>
        <source>좌표로 획을 그린다</source>
        <translation>Tracer un trait à partir de coordonnées</translation>
    </message>
    <message>
        <source>점 좌표 목록 (x,y;x,y …, 0-1)</source>
        <translation>Coordonnées des points (x,y;x,y …, 0-1)</translation>
    </message>
    <message>
        <source>그리기를 켠다</source>
        <translation>Activer le dessin</translation>
    </message>
    <message>
        <source>그리기를 끈다</source>
        <translation>Désactiver le dessin</translation>
    </message>
    <message>
        <source>그리기를 켜거나 끈다</source>
        <translation>Basculer le dessin</translation>
    </message>
    <message>
        <source>그리기 창을 열거나 닫는다</source>
        <translation>Ouvrir ou fermer la fenêtre de dessin</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 테마를 바꾼다</source>
        <translation>Changer le thème de l&apos;habillage info</translation>
    </message>
    <message>
        <source>테마 이름</source>
        <translation>Nom du thème</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 강조 색을 바꾼다</source>
        <translation>Modifier la couleur d&apos;accent de l&apos;habillage info</translation>
    </message>
    <message>
        <source>화면 안전 영역 구성을 고른다</source>
        <translation>Choisir une configuration de zone de sécurité</translation>
    </message>
    <message>
        <source>구성 이름</source>
        <translation>Nom de la configuration</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켠다</source>
        <translation>Activer la fenêtre de langue des signes</translation>
    </message>
    <message>
        <source>수어 통역 화면을 끈다</source>
        <translation>Désactiver la fenêtre de langue des signes</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켜거나 끈다</source>
        <translation>Basculer la fenêtre de langue des signes</translation>
    </message>
    <message>
        <source>수어 통역 화면에 쓸 입력을 정한다</source>
        <translation>Définir l&apos;entrée de la fenêtre de langue des signes</translation>
    </message>
    <message>
        <source>수어 통역 화면의 크기를 정한다</source>
        <translation>Définir la taille de la fenêtre de langue des signes</translation>
    </message>
    <message>
        <source>크기 비율 (0-1)</source>
        <translation>Proportion de taille (0-1)</translation>
    </message>
    <message>
        <source>수어 통역 화면의 모양을 정한다</source>
        <translation>Définir la forme de la fenêtre de langue des signes</translation>
    </message>
    <message>
        <source>모양 이름 (Circle, Rectangle …)</source>
        <translation>Nom de la forme (Circle, Rectangle …)</translation>
    </message>
    <message>
        <source>수어 통역 화면의 배치 방식을 정한다</source>
        <translation>Définir la disposition de la fenêtre de langue des signes</translation>
    </message>
    <message>
        <source>배치 이름</source>
        <translation>Nom de la disposition</translation>
    </message>
    <message>
        <source>출연자를 더한다</source>
        <translation>Ajouter un intervenant</translation>
    </message>
    <message>
        <source>이름과 직함을 | 로</source>
        <translation>Nom et fonction séparés par |</translation>
    </message>
    <message>
        <source>출연자 정보를 바꾼다</source>
        <translation>Modifier les informations d&apos;un intervenant</translation>
    </message>
    <message>
        <source>출연자 번호, 이름과 직함을 | 로</source>
        <translation>Numéro d&apos;intervenant, nom et fonction séparés par |</translation>
    </message>
    <message>
        <source>출연자를 지운다</source>
        <translation>Supprimer un intervenant</translation>
    </message>
    <message>
        <source>출연자 번호</source>
        <translation>Numéro de l&apos;intervenant</translation>
    </message>
    <message>
        <source>출연자를 입력에 묶는다</source>
        <translation>Associer un intervenant à une entrée</translation>
    </message>
    <message>
        <source>화면 출처 글을 정한다</source>
        <translation>Définir la mention de source à l&apos;écran</translation>
    </message>
    <message>
        <source>출처 글</source>
        <translation>Mention de source</translation>
    </message>
    <message>
        <source>화면 출처 글을 지운다</source>
        <translation>Effacer la mention de source à l&apos;écran</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 안내선을 켜거나 끈다</source>
        <translation>Basculer les repères de l&apos;habillage info</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 자리 표시를 켜거나 끈다</source>
        <translation>Basculer les espaces réservés de l&apos;habillage info</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 날짜 글을 정한다</source>
        <translation>Définir le texte de date de l&apos;habillage info</translation>
    </message>
    <message>
        <source>날짜 글</source>
        <translation>Texte de date</translation>
    </message>
    <message>
        <source>뉴스 그래픽 설정 창을 연다</source>
        <translation>Ouvrir les réglages de l&apos;habillage info</translation>
    </message>
    <message>
        <source>화면 배치를 고른다</source>
        <translation>Choisir une disposition d&apos;écran</translation>
    </message>
    <message>
        <source>배치 칸에 입력을 넣는다</source>
        <translation>Placer une entrée dans une case de la disposition</translation>
    </message>
    <message>
        <source>칸 번호</source>
        <translation>Numéro de case</translation>
    </message>
    <message>
        <source>배치의 두 칸을 맞바꾼다</source>
        <translation>Échanger deux cases de la disposition</translation>
    </message>
    <message>
        <source>칸 번호 둘을 쉼표로</source>
        <translation>Deux numéros de case séparés par une virgule</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켠다</source>
        <translation>Activer les étiquettes de nom des cases</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 끈다</source>
        <translation>Désactiver les étiquettes de nom des cases</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켜거나 끈다</source>
        <translation>Basculer les étiquettes de nom des cases</translation>
    </message>
    <message>
        <source>배치의 배경을 정한다</source>
        <translation>Définir le fond de la disposition</translation>
    </message>
    <message>
        <source>배경 입력 또는 색</source>
        <translation>Entrée de fond ou couleur</translation>
    </message>
    <message>
        <source>배치 칸의 모양을 정한다</source>
        <translation>Définir la forme des cases</translation>
    </message>
    <message>
        <source>모양 이름</source>
        <translation>Nom de la forme</translation>
    </message>
    <message>
        <source>배치 칸 사이 간격을 정한다</source>
        <translation>Définir l&apos;espacement entre les cases</translation>
    </message>
    <message>
        <source>간격 (화소)</source>
        <translation>Espacement (pixels)</translation>
    </message>
    <message>
        <source>배치 칸 안의 화면 맞춤을 정한다</source>
        <translation>Définir l&apos;ajustement de l&apos;image dans une case</translation>
    </message>
    <message>
        <source>칸 번호와 맞춤 방식을 쉼표로</source>
        <translation>Numéro de case et mode d&apos;ajustement séparés par une virgule</translation>
    </message>
    <message>
        <source>배치 칸에 출연자를 묶는다</source>
        <translation>Associer un intervenant à une case</translation>
    </message>
    <message>
        <source>칸 번호와 출연자 번호를 쉼표로</source>
        <translation>Numéro de case et numéro d&apos;intervenant séparés par une virgule</translation>
    </message>
    <message>
        <source>배치 칸을 강조한다</source>
        <translation>Mettre une case en évidence</translation>
    </message>
    <message>
        <source>배치 선택 사항을 바꾼다</source>
        <translation>Modifier une option de disposition</translation>
    </message>
    <message>
        <source>선택 사항 이름과 값을 쉼표로</source>
        <translation>Nom de l&apos;option et valeur séparés par une virgule</translation>
    </message>
    <message>
        <source>배치 크기 안내선을 켜거나 끈다</source>
        <translation>Basculer les repères de taille de la disposition</translation>
    </message>
    <message>
        <source>화면 배치를 지운다</source>
        <translation>Effacer la disposition d&apos;écran</translation>
    </message>
    <message>
        <source>배치에 자료 화면을 더한다</source>
        <translation>Ajouter une image d&apos;illustration à la disposition</translation>
    </message>
    <message>
        <source>배치에서 자료 화면을 뺀다</source>
        <translation>Retirer une image d&apos;illustration de la disposition</translation>
    </message>
    <message>
        <source>자료 번호</source>
        <translation>Numéro de l&apos;illustration</translation>
    </message>
    <message>
        <source>배치의 자료 화면 순서를 바꾼다</source>
        <translation>Réordonner les images d&apos;illustration de la disposition</translation>
    </message>
    <message>
        <source>자료 번호와 새 자리를 쉼표로</source>
        <translation>Numéro d&apos;illustration et nouvelle place séparés par une virgule</translation>
    </message>
    <message>
        <source>배치의 자료 화면을 모두 뺀다</source>
        <translation>Retirer toutes les images d&apos;illustration de la disposition</translation>
    </message>
    <message>
        <source>다음 자료 화면을 띄운다</source>
        <translation>Afficher l&apos;illustration suivante</translation>
    </message>
    <message>
        <source>이전 자료 화면을 띄운다</source>
        <translation>Afficher l&apos;illustration précédente</translation>
    </message>
    <message>
        <source>자료 화면을 번호로 고른다</source>
        <translation>Choisir une illustration par son numéro</translation>
    </message>
    <message>
        <source>자료 화면을 보이거나 숨긴다</source>
        <translation>Afficher ou masquer l&apos;illustration</translation>
    </message>
    <message>
        <source>다음 인용 화면으로 넘어간다</source>
        <translation>Passer à l&apos;écran de citation suivant</translation>
    </message>
    <message>
        <source>이전 인용 화면으로 돌아간다</source>
        <translation>Revenir à l&apos;écran de citation précédent</translation>
    </message>
    <message>
        <source>인용 화면의 이전 단계로 돌아간다</source>
        <translation>Revenir à l&apos;étape précédente de l&apos;écran de citation</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 번호로 고른다</source>
        <translation>Choisir une étape de l&apos;écran de citation par son numéro</translation>
    </message>
    <message>
        <source>단계 번호</source>
        <translation>Numéro d&apos;étape</translation>
    </message>
    <message>
        <source>인용 화면을 번호로 고른다</source>
        <translation>Choisir un écran de citation par son numéro</translation>
    </message>
    <message>
        <source>화면 번호</source>
        <translation>Numéro d&apos;écran</translation>
    </message>
    <message>
        <source>인용 글을 바꾼다</source>
        <translation>Modifier le texte de la citation</translation>
    </message>
    <message>
        <source>인용 글</source>
        <translation>Texte de la citation</translation>
    </message>
    <message>
        <source>인용 화면의 틀을 고른다</source>
        <translation>Choisir le modèle de l&apos;écran de citation</translation>
    </message>
    <message>
        <source>틀 이름</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>인용 화면을 한 번에 정한다</source>
        <translation>Définir d&apos;un coup tout l&apos;écran de citation</translation>
    </message>
    <message>
        <source>인용 내용 (JSON)</source>
        <translation>Contenu de la citation (JSON)</translation>
    </message>
    <message>
        <source>인용 글의 강조 부분을 정한다</source>
        <translation>Définir la partie mise en évidence de la citation</translation>
    </message>
    <message>
        <source>강조할 글</source>
        <translation>Texte à mettre en évidence</translation>
    </message>
    <message>
        <source>인용 글에 강조 부분을 더한다</source>
        <translation>Ajouter une partie mise en évidence à la citation</translation>
    </message>
    <message>
        <source>인용 글의 강조를 모두 지운다</source>
        <translation>Effacer toutes les mises en évidence de la citation</translation>
    </message>
    <message>
        <source>인용 화면에 발췌 글을 더한다</source>
        <translation>Ajouter un extrait à l&apos;écran de citation</translation>
    </message>
    <message>
        <source>발췌 글</source>
        <translation>Texte de l&apos;extrait</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 지운다</source>
        <translation>Supprimer un extrait de l&apos;écran de citation</translation>
    </message>
    <message>
        <source>발췌 번호</source>
        <translation>Numéro de l&apos;extrait</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 모두 지운다</source>
        <translation>Supprimer tous les extraits de l&apos;écran de citation</translation>
    </message>
    <message>
        <source>인용 화면 단계를 자동으로 넘기기를 켜거나 끈다</source>
        <translation>Basculer l&apos;avance automatique des étapes de citation</translation>
    </message>
    <message>
        <source>인용 화면의 배경을 정한다</source>
        <translation>Définir le fond de l&apos;écran de citation</translation>
    </message>
    <message>
        <source>인용 글 크기를 정한다</source>
        <translation>Définir la taille du texte de la citation</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>인용 제목의 너비를 정한다</source>
        <translation>Définir la largeur du titre de citation</translation>
    </message>
    <message>
        <source>너비 비율 (0-1)</source>
        <translation>Proportion de largeur (0-1)</translation>
    </message>
    <message>
        <source>인용 제목의 세로 맞춤을 정한다</source>
        <translation>Définir l&apos;alignement vertical du titre de citation</translation>
    </message>
    <message>
        <source>Top, Middle 또는 Bottom</source>
        <translation>Top, Middle ou Bottom</translation>
    </message>
    <message>
        <source>인용 항목을 번호로 고른다</source>
        <translation>Choisir un élément de citation par son numéro</translation>
    </message>
    <message>
        <source>항목 번호</source>
        <translation>Numéro de l&apos;élément</translation>
    </message>
    <message>
        <source>다음 인용 항목을 고른다</source>
        <translation>Choisir l&apos;élément de citation suivant</translation>
    </message>
    <message>
        <source>이전 인용 항목을 고른다</source>
        <translation>Choisir l&apos;élément de citation précédent</translation>
    </message>
    <message>
        <source>인용 항목을 더한다</source>
        <translation>Ajouter un élément de citation</translation>
    </message>
    <message>
        <source>항목 내용</source>
        <translation>Contenu de l&apos;élément</translation>
    </message>
    <message>
        <source>인용 항목을 복제한다</source>
        <translation>Dupliquer un élément de citation</translation>
    </message>
    <message>
        <source>인용 항목을 지운다</source>
        <translation>Supprimer un élément de citation</translation>
    </message>
    <message>
        <source>인용 항목의 순서를 바꾼다</source>
        <translation>Réordonner un élément de citation</translation>
    </message>
    <message>
        <source>항목 번호와 새 자리를 쉼표로</source>
        <translation>Numéro d&apos;élément et nouvelle place séparés par une virgule</translation>
    </message>
    <message>
        <source>인용 항목의 내용을 바꾼다</source>
        <translation>Modifier le contenu d&apos;un élément de citation</translation>
    </message>
    <message>
        <source>항목 번호와 내용을 | 로</source>
        <translation>Numéro d&apos;élément et contenu séparés par |</translation>
    </message>
    <message>
        <source>빈 인용 항목을 만든다</source>
        <translation>Créer un élément de citation vide</translation>
    </message>
    <message>
        <source>준비된 인용 항목을 목록에 더한다</source>
        <translation>Ajouter l&apos;élément de citation préparé à la liste</translation>
    </message>
    <message>
        <source>인용 표의 줄 수를 정한다</source>
        <translation>Définir le nombre de lignes du tableau de citation</translation>
    </message>
    <message>
        <source>줄 수</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>인용 표에 줄을 더한다</source>
        <translation>Ajouter une ligne au tableau de citation</translation>
    </message>
    <message>
        <source>줄 내용</source>
        <translation>Contenu de la ligne</translation>
    </message>
    <message>
        <source>인용 표의 줄 내용을 바꾼다</source>
        <translation>Modifier une ligne du tableau de citation</translation>
    </message>
    <message>
        <source>줄 번호와 내용을 | 로</source>
        <translation>Numéro de ligne et contenu séparés par |</translation>
    </message>
    <message>
        <source>인용 표의 줄을 지운다</source>
        <translation>Supprimer une ligne du tableau de citation</translation>
    </message>
    <message>
        <source>줄 번호</source>
        <translation>Numéro de ligne</translation>
    </message>
    <message>
        <source>인용 표의 줄 순서를 바꾼다</source>
        <translation>Réordonner une ligne du tableau de citation</translation>
    </message>
    <message>
        <source>줄 번호와 새 자리를 쉼표로</source>
        <translation>Numéro de ligne et nouvelle place séparés par une virgule</translation>
    </message>
    <message>
        <source>인용 표를 줄마다 단계로 보일지 정한다</source>
        <translation>Définir si le tableau de citation s&apos;affiche ligne par ligne</translation>
    </message>
    <message>
        <source>인용 화면의 판정 표시를 정한다</source>
        <translation>Définir le verdict affiché sur l&apos;écran de citation</translation>
    </message>
    <message>
        <source>판정 이름</source>
        <translation>Nom du verdict</translation>
    </message>
    <message>
        <source>인용 게시물 그림을 정한다</source>
        <translation>Définir l&apos;image de la publication citée</translation>
    </message>
    <message>
        <source>그림 파일 경로</source>
        <translation>Chemin du fichier image</translation>
    </message>
    <message>
        <source>인용 출처 매체를 정한다</source>
        <translation>Définir le média source de la citation</translation>
    </message>
    <message>
        <source>매체 이름</source>
        <translation>Nom du média</translation>
    </message>
    <message>
        <source>인용 게시자를 정한다</source>
        <translation>Définir l&apos;auteur de la citation</translation>
    </message>
    <message>
        <source>게시자 이름</source>
        <translation>Nom de l&apos;auteur</translation>
    </message>
    <message>
        <source>인용 화면을 준비 상태로 둔다</source>
        <translation>Mettre l&apos;écran de citation en attente</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 적용한다</source>
        <translation>Appliquer l&apos;écran de citation préparé</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 되돌린다</source>
        <translation>Annuler l&apos;écran de citation préparé</translation>
    </message>
    <message>
        <source>매체를 더한다</source>
        <translation>Ajouter un média</translation>
    </message>
    <message>
        <source>매체 이름과 로고 경로를 | 로</source>
        <translation>Nom du média et chemin du logo séparés par |</translation>
    </message>
    <message>
        <source>매체 정보를 바꾼다</source>
        <translation>Modifier les informations d&apos;un média</translation>
    </message>
    <message>
        <source>매체 번호, 이름과 로고 경로를 | 로</source>
        <translation>Numéro du média, nom et chemin du logo séparés par |</translation>
    </message>
    <message>
        <source>매체를 지운다</source>
        <translation>Supprimer un média</translation>
    </message>
    <message>
        <source>매체 번호</source>
        <translation>Numéro du média</translation>
    </message>
    <message>
        <source>다음 헤드라인으로 넘어간다</source>
        <translation>Passer au titre suivant</translation>
    </message>
    <message>
        <source>이전 헤드라인으로 돌아간다</source>
        <translation>Revenir au titre précédent</translation>
    </message>
    <message>
        <source>헤드라인을 번호로 고른다</source>
        <translation>Choisir un titre par son numéro</translation>
    </message>
    <message>
        <source>헤드라인 번호</source>
        <translation>Numéro du titre</translation>
    </message>
    <message>
        <source>지금 헤드라인의 글을 바꾼다</source>
        <translation>Modifier le texte du titre actuel</translation>
    </message>
    <message>
        <source>헤드라인 글</source>
        <translation>Texte du titre</translation>
    </message>
    <message>
        <source>헤드라인을 더한다</source>
        <translation>Ajouter un titre</translation>
    </message>
    <message>
        <source>헤드라인 목록을 한 번에 정한다</source>
        <translation>Définir d&apos;un coup toute la liste des titres</translation>
    </message>
    <message>
        <source>헤드라인을 | 로</source>
        <translation>Titres séparés par |</translation>
    </message>
    <message>
        <source>헤드라인을 지운다</source>
        <translation>Supprimer un titre</translation>
    </message>
    <message>
        <source>헤드라인을 모두 지운다</source>
        <translation>Supprimer tous les titres</translation>
    </message>
    <message>
        <source>헤드라인을 화면에 올린다</source>
        <translation>Afficher le titre à l&apos;écran</translation>
    </message>
    <message>
        <source>헤드라인을 화면에서 내린다</source>
        <translation>Retirer le titre de l&apos;écran</translation>
    </message>
    <message>
        <source>헤드라인을 올리거나 내린다</source>
        <translation>Afficher ou retirer le titre</translation>
    </message>
    <message>
        <source>속보 표시를 켠다</source>
        <translation>Activer la mention « flash info »</translation>
    </message>
    <message>
        <source>속보 표시를 끈다</source>
        <translation>Désactiver la mention « flash info »</translation>
    </message>
    <message>
        <source>속보 표시를 켜거나 끈다</source>
        <translation>Basculer la mention « flash info »</translation>
    </message>
    <message>
        <source>헤드라인의 자리를 정한다</source>
        <translation>Définir la position du titre</translation>
    </message>
    <message>
        <source>자리 이름</source>
        <translation>Nom de la position</translation>
    </message>
    <message>
        <source>주제 글을 정한다</source>
        <translation>Définir le texte du sujet</translation>
    </message>
    <message>
        <source>주제 글</source>
        <translation>Texte du sujet</translation>
    </message>
    <message>
        <source>프로그램 로고를 정한다</source>
        <translation>Définir le logo de l&apos;émission</translation>
    </message>
    <message>
        <source>채널 로고를 정한다</source>
        <translation>Définir le logo de la chaîne</translation>
    </message>
    <message>
        <source>뉴스 자막에 글을 더한다</source>
        <translation>Ajouter du texte au bandeau d&apos;actualités</translation>
    </message>
    <message>
        <source>자막 글</source>
        <translation>Texte du bandeau</translation>
    </message>
    <message>
        <source>뉴스 자막을 모두 지운다</source>
        <translation>Vider le bandeau d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 자막을 켠다</source>
        <translation>Activer le bandeau d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 자막을 끈다</source>
        <translation>Désactiver le bandeau d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 자막을 켜거나 끈다</source>
        <translation>Basculer le bandeau d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 자막의 흐름 방식을 정한다</source>
        <translation>Définir le mode de défilement du bandeau d&apos;actualités</translation>
    </message>
    <message>
        <source>방식 이름 (Scroll, Flip …)</source>
        <translation>Nom du mode (Scroll, Flip …)</translation>
    </message>
    <message>
        <source>날씨 표시를 정한다</source>
        <translation>Définir l&apos;affichage météo</translation>
    </message>
    <message>
        <source>지역, 기온과 날씨를 | 로</source>
        <translation>Lieu, température et météo séparés par |</translation>
    </message>
    <message>
        <source>날씨 표시를 지운다</source>
        <translation>Effacer l&apos;affichage météo</translation>
    </message>
    <message>
        <source>뉴스 시계 표시를 켜거나 끈다</source>
        <translation>Basculer l&apos;horloge d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 바에 보일 부분을 정한다</source>
        <translation>Définir les parties affichées dans la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>부분 이름을 쉼표로</source>
        <translation>Noms des parties séparés par des virgules</translation>
    </message>
    <message>
        <source>뉴스 바 구성을 한 번에 정한다</source>
        <translation>Définir d&apos;un coup la configuration de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>구성 (JSON)</source>
        <translation>Configuration (JSON)</translation>
    </message>
    <message>
        <source>뉴스 바 줄의 내용을 정한다</source>
        <translation>Définir le contenu d&apos;une ligne de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 바의 배치 방식을 정한다</source>
        <translation>Définir la disposition de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 정한다</source>
        <translation>Définir les couleurs de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>부분 이름과 색을 쉼표로</source>
        <translation>Nom de la partie et couleur séparés par une virgule</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 기본값으로 되돌린다</source>
        <translation>Rétablir les couleurs par défaut de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 바 틀을 고른다</source>
        <translation>Choisir le modèle de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>뉴스 바 색 구성을 고른다</source>
        <translation>Choisir le jeu de couleurs de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>날씨 자료를 가져올 곳을 정한다</source>
        <translation>Définir la provenance des données météo</translation>
    </message>
    <message>
        <source>자료 주소</source>
        <translation>Adresse des données</translation>
    </message>
    <message>
        <source>뉴스 시계의 표시 형식을 정한다</source>
        <translation>Définir le format de l&apos;horloge d&apos;actualités</translation>
    </message>
    <message>
        <source>형식 (예: HH:mm)</source>
        <translation>Format (ex. : HH:mm)</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 적용한다</source>
        <translation>Appliquer la configuration préparée de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 되돌린다</source>
        <translation>Annuler la configuration préparée de la barre d&apos;actualités</translation>
    </message>
    <message>
        <source>다음 차례에 헤드라인을 끼워 넣는다</source>
        <translation>Insérer un titre comme prochain</translation>
    </message>
    <message>
        <source>출연자 제목을 번호로 고른다</source>
        <translation>Choisir un titre d&apos;intervenant par son numéro</translation>
    </message>
    <message>
        <source>다음 출연자 제목으로 넘어간다</source>
        <translation>Passer au titre d&apos;intervenant suivant</translation>
    </message>
    <message>
        <source>이전 출연자 제목으로 돌아간다</source>
        <translation>Revenir au titre d&apos;intervenant précédent</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 하나 넘긴다</source>
        <translation>Afficher l&apos;étape suivante de l&apos;écran de citation</translation>
    </message>
    <message>
        <source>쉼표로 구분한 자리 표시 이름 (headline1,ticker …)</source>
        <translation>Noms d’emplacements séparés par des virgules (headline1,ticker …)</translation>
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
    <message>
        <source>뉴스·토크 스튜디오: 위에서 내려오는 빛줄기와 바닥 반사</source>
        <translation>Studio d&apos;info et de débat : faisceaux de lumière venant d&apos;en haut et sol réfléchissant</translation>
    </message>
    <message>
        <source>원근으로 물러나는 격자 바닥: 스튜디오 세트</source>
        <translation>Un sol quadrillé qui fuit vers l&apos;horizon : un décor de studio</translation>
    </message>
    <message>
        <source>겹쳐 흐르는 물결 띠: 뉴스·정보 화면</source>
        <translation>Bandes de vagues superposées : écrans d&apos;info et d&apos;information</translation>
    </message>
    <message>
        <source>두 팀 색이 맞서는 사선 줄무늬</source>
        <translation>Rayures diagonales où s&apos;opposent les couleurs des deux équipes</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>Débat et divertissement</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>Culte</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>커머스</source>
        <translation>Commerce</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>De base</translation>
    </message>
    <message>
        <source>네이비</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>크림슨</source>
        <translation>Cramoisi</translation>
    </message>
    <message>
        <source>에메랄드</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>슬레이트</source>
        <translation>Ardoise</translation>
    </message>
    <message>
        <source>직접 고른 색</source>
        <translation>Couleurs choisies</translation>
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
    <name>LayerTemplates</name>
    <message>
        <source>전체 화면</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>2분할</source>
        <translation>Partage en 2</translation>
    </message>
    <message>
        <source>상자 2개</source>
        <translation>2 cadres</translation>
    </message>
    <message>
        <source>위아래 2개</source>
        <translation>2 superposés</translation>
    </message>
    <message>
        <source>기울인 2개 (좌우)</source>
        <translation>2 inclinés (côte à côte)</translation>
    </message>
    <message>
        <source>기울인 2개 (위아래)</source>
        <translation>2 inclinés (superposés)</translation>
    </message>
    <message>
        <source>PiP 왼쪽 위</source>
        <translation>PiP en haut à gauche</translation>
    </message>
    <message>
        <source>PiP 오른쪽 위</source>
        <translation>PiP en haut à droite</translation>
    </message>
    <message>
        <source>PiP 왼쪽 아래</source>
        <translation>PiP en bas à gauche</translation>
    </message>
    <message>
        <source>PiP 오른쪽 아래</source>
        <translation>PiP en bas à droite</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>2x2 상자</source>
        <translation>2x2 cadres</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1 (%2)</source>
        <translation>Impossible de lire le fichier : %1 (%2)</translation>
    </message>
    <message>
        <source>파일이 너무 큽니다: %1</source>
        <translation>Fichier trop volumineux : %1</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1 (%2)</source>
        <translation>Impossible d&apos;écrire le fichier : %1 (%2)</translation>
    </message>
    <message>
        <source>템플릿 파일을 읽을 수 없어 덮어쓰지 않았습니다: %1 (%2)</source>
        <translation>Fichier de modèles illisible, il n&apos;a pas été écrasé : %1 (%2)</translation>
    </message>
    <message>
        <source>레이어 위치 파일이 아닌 파일은 덮어쓰지 않습니다: %1 (%2)</source>
        <translation>Un fichier qui n&apos;est pas un fichier de positions de calques n&apos;est pas écrasé : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LayoutUi</name>
    <message>
        <source>상자가 화면 끝까지 채웁니다.</source>
        <translation>Les cases remplissent l’écran jusqu’aux bords.</translation>
    </message>
    <message>
        <source>상자가 화면 안쪽에 모서리가 둥근 카드로 놓입니다.</source>
        <translation>Les cases sont posées à l’intérieur de l’écran comme des cartes à coins arrondis.</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–828)에만 있고 위아래로 배경이 보입니다. 큰 헤드라인과 붙은 티커에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>Les cases se trouvent seulement entre le bandeau du haut et le titre (y 116–828), le fond reste visible en haut et en bas. Hauteur adaptée à un grand titre avec un bandeau défilant attaché. Pas pour seul et PiP.</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–904)에만 있고 위아래로 배경이 보입니다. 기본 헤드라인에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>Les cases se trouvent seulement entre le bandeau du haut et le titre (y 116–904), le fond reste visible en haut et en bas. Hauteur adaptée au titre par défaut. Pas pour seul et PiP.</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>Flou (image du document)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>Uni (couleur des interstices)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>뉴스 화면 구성</source>
        <translation>Mise en page d’info</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 프리셋</source>
        <translation>Préréglage de mise en page d’info</translation>
    </message>
    <message>
        <source>화면 구성 편집...</source>
        <translation>Modifier la mise en page...</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>스튜디오 (고른 입력)</source>
        <translation>Studio (entrée choisie)</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>Bandeaux de nom</translation>
    </message>
    <message>
        <source>인물 크기 안내선 (미리보기)</source>
        <translation>Repères de taille des personnes (aperçu)</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 해제 (레이어는 그대로)</source>
        <translation>Libérer la mise en page d’info (les calques restent)</translation>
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
    <message>
        <source>스트림에 영상이 없습니다</source>
        <translation>Le flux ne contient pas de vidéo</translation>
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
    <message>
        <source>펜</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Ligne</translation>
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
        <translation>Gomme (traits entiers)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>Pointeur laser</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>Image figée</translation>
    </message>
    <message>
        <source>%1 그리기 창 - %2</source>
        <translation>Fenêtre de dessin %1 - %2</translation>
    </message>
    <message>
        <source>1-9 색 · Z 실행 취소 · Y 다시 실행 · C 모두 지우기 · L 레이저 · F 정지 화면 · Esc 창으로</source>
        <translation>1-9 couleur · Z annuler · Y rétablir · C tout effacer · L laser · F figer · Échap fenêtre</translation>
    </message>
    <message>
        <source>창으로 보기</source>
        <translation>Afficher en fenêtre</translation>
    </message>
    <message>
        <source>전체 화면: 디스플레이 %1 (%2, %3x%4)</source>
        <translation>Plein écran : écran %1 (%2, %3x%4)</translation>
    </message>
    <message>
        <source>그리기 창 열기/닫기</source>
        <translation>Ouvrir/fermer la fenêtre de dessin</translation>
    </message>
    <message>
        <source>모니터에서 그리기</source>
        <translation>Dessiner sur les moniteurs</translation>
    </message>
    <message>
        <source>태블릿 주소 복사</source>
        <translation>Copier le lien pour tablette</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>이 입력을 정지 화면으로</source>
        <translation>Figer cette entrée</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>Entrée d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>없음 (투명)</source>
        <translation>Aucune (transparent)</translation>
    </message>
    <message>
        <source>자동 지움</source>
        <translation>Effacement automatique</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>Effacer après %1 s</translation>
    </message>
    <message>
        <source>펜 압력으로 굵기 바꾸기</source>
        <translation>La pression du stylet change l&apos;épaisseur</translation>
    </message>
    <message>
        <source>선을 부드럽게</source>
        <translation>Lisser les traits</translation>
    </message>
    <message>
        <source>그림을 프리셋에 저장</source>
        <translation>Enregistrer le dessin dans le préréglage</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>그리기</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>%1: 출력 해상도의 투명한 그림판입니다. 오버레이로 다른 입력 위에 올리거나, 배경 입력을 정해 그 위에 그립니다.</source>
        <translation>%1 : une planche à dessin transparente à la résolution de sortie. Placez-la en incrustation sur d&apos;autres entrées, ou choisissez une entrée d&apos;arrière-plan sur laquelle dessiner.</translation>
    </message>
    <message>
        <source>배경:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>투명 (오버레이로 다른 입력 위에)</source>
        <translation>Transparent (en incrustation sur d&apos;autres entrées)</translation>
    </message>
    <message>
        <source>이 입력 위에 그리기:</source>
        <translation>Dessiner sur cette entrée :</translation>
    </message>
    <message>
        <source>입력 </source>
        <translation>Entrée </translation>
    </message>
    <message>
        <source>색:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>굵기:</source>
        <translation>Épaisseur :</translation>
    </message>
    <message>
        <source>1080줄 화면의 픽셀. 출력 해상도에 맞춰 커집니다.</source>
        <translation>Pixels d&apos;une image de 1080 lignes ; mis à l&apos;échelle de la résolution de sortie.</translation>
    </message>
    <message>
        <source>자동 지움:</source>
        <translation>Effacement automatique :</translation>
    </message>
    <message>
        <source>끔 (지울 때까지 남음)</source>
        <translation>Désactivé (reste jusqu&apos;à l&apos;effacement)</translation>
    </message>
    <message>
        <source>끄면(기본) 프리셋에는 이 입력의 설정만 저장되고 그림은 저장되지 않습니다.</source>
        <translation>Désactivé (par défaut) : les préréglages ne gardent que les réglages de cette entrée, pas son dessin.</translation>
    </message>
    <message>
        <source>그리는 곳: Preview·Output 모니터(모니터 위 막대의 그리기 단추), 그리기 창(입력 메뉴, 다른 화면에서 전체 화면), 태블릿 브라우저(웹 컨트롤러의 %1 페이지: 펜으로 그리고 손가락으로 이동·확대).</source>
        <translation>Où dessiner : les moniteurs Preview et Output (bouton de dessin de la barre au-dessus du moniteur), la fenêtre de dessin (menu de l&apos;entrée ; plein écran sur un autre écran), un navigateur de tablette (page %1 du contrôleur web : dessiner au stylet, déplacer et zoomer aux doigts).</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>모니터에서 그리기 켜기/끄기 (켜면 마우스·펜으로 이 화면에 그립니다)</source>
        <translation>Dessin sur le moniteur activé/désactivé (activé, la souris et le stylet dessinent sur cette image)</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>색 (숫자 키 1-9)</source>
        <translation>Couleur (touches 1-9)</translation>
    </message>
    <message>
        <source>굵기 ([ ] 키)</source>
        <translation>Épaisseur (touches [ ])</translation>
    </message>
    <message>
        <source>실행 취소 (Z)</source>
        <translation>Annuler (Z)</translation>
    </message>
    <message>
        <source>다시 실행 (Y)</source>
        <translation>Rétablir (Y)</translation>
    </message>
    <message>
        <source>모두 지우기 (C, 실행 취소 가능)</source>
        <translation>Tout effacer (C, annulable)</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기 (F)</source>
        <translation>Figer : arrêter l&apos;image actuelle et dessiner dessus (F)</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>Effacement automatique : les traits disparaissent quelques secondes après le dessin</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>Effacement automatique désactivé</translation>
    </message>
    <message>
        <source>그리기 창 열기 (다른 화면에서 전체 화면 가능)</source>
        <translation>Ouvrir la fenêtre de dessin (plein écran possible sur un autre écran)</translation>
    </message>
    <message>
        <source>전체 화면: 펜 디스플레이·터치 모니터에 크게</source>
        <translation>Plein écran : en grand sur un écran à stylet ou tactile</translation>
    </message>
    <message>
        <source>도구: %1</source>
        <translation>Outil : %1</translation>
    </message>
</context>
<context>
    <name>MaterialUi</name>
    <message>
        <source>자료</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>원격</source>
        <translation>Distant</translation>
    </message>
    <message>
        <source>사람</source>
        <extracomment>layout box role</extracomment>
        <translation>Personne</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>Cadre %1 · %2</translation>
    </message>
    <message>
        <source>자료 상자</source>
        <translation>Cadres de média</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ Précédent</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Suivant ▶</translation>
    </message>
    <message>
        <source>최근 이미지·영상</source>
        <translation>Images et vidéos récentes</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>Liste des médias...</translation>
    </message>
    <message>
        <source>%1에 놓기</source>
        <translation>Déposer sur %1</translation>
    </message>
    <message>
        <source>PGM %1 — 놓으면 물어봅니다</source>
        <translation>PGM %1 — demande avant de déposer</translation>
    </message>
    <message>
        <source>PGM %1 — 놓을 수 없음 (PVW에 놓으세요)</source>
        <translation>PGM %1 — dépôt impossible (déposez sur PVW)</translation>
    </message>
    <message>
        <source>송출 중인 화면</source>
        <translation>Image à l’antenne</translation>
    </message>
    <message>
        <source>송출 중인 PGM 화면의 %1에 바로 넣을까요?</source>
        <translation>Le placer directement dans %1 de l’image PGM à l’antenne ?</translation>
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
    <name>NewsGuides</name>
    <message>
        <source>프로그램 버그</source>
        <translation>Logo d’émission</translation>
    </message>
    <message>
        <source>주제 태그</source>
        <translation>Étiquette de sujet</translation>
    </message>
    <message>
        <source>채널 버그</source>
        <translation>Logo de chaîne</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>Mention de source</translation>
    </message>
    <message>
        <source>글 상자</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>댓글 카드</source>
        <translation>Carte de commentaire</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>Synthé nom</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>Sous-titre de propos</translation>
    </message>
    <message>
        <source>라이브 자막</source>
        <translation>Sous-titrage en direct</translation>
    </message>
    <message>
        <source>헤드라인</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>접힌 헤드라인</source>
        <translation>Titre replié</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Bandeau défilant</translation>
    </message>
    <message>
        <source>바닥 채움</source>
        <translation>Remplissage du bas</translation>
    </message>
    <message>
        <source>수어</source>
        <translation>Langue des signes</translation>
    </message>
</context>
<context>
    <name>NewsQuote</name>
    <message>
        <source>발언 카드 1인</source>
        <translation>Carte de citation, une personne</translation>
    </message>
    <message>
        <source>한 사람의 발언: 사진, 이름·직함, 발언, 맥락</source>
        <translation>Les propos d&apos;une personne : photo, nom et fonction, citation, contexte</translation>
    </message>
    <message>
        <source>발언 카드 2인</source>
        <translation>Carte de citation, deux personnes</translation>
    </message>
    <message>
        <source>두 사람의 발언을 지그재그로 (같은 크기·같은 색)</source>
        <translation>Les propos de deux personnes en zigzag (même taille, même couleur)</translation>
    </message>
    <message>
        <source>기사 인용</source>
        <translation>Citation d&apos;article</translation>
    </message>
    <message>
        <source>매체·제목·기자와 발췌 원문, 형광과 뽑아낸 상자</source>
        <translation>Média, titre, journaliste et extrait, avec surlignages et encadrés</translation>
    </message>
    <message>
        <source>SNS 카드</source>
        <translation>Carte de réseau social</translation>
    </message>
    <message>
        <source>게시자와 글 (긴 글은 쪽으로)</source>
        <translation>Auteur et publication (les longues publications en pages)</translation>
    </message>
    <message>
        <source>SNS 태블릿</source>
        <translation>Publication sur tablette</translation>
    </message>
    <message>
        <source>태블릿 화면의 게시물과 뽑아낸 상자</source>
        <translation>Une publication sur un écran de tablette avec encadrés</translation>
    </message>
    <message>
        <source>SNS 휴대폰</source>
        <translation>Publication sur téléphone</translation>
    </message>
    <message>
        <source>휴대폰 화면의 게시물과 뽑아낸 상자</source>
        <translation>Une publication sur un écran de téléphone avec encadrés</translation>
    </message>
    <message>
        <source>기사 제목 카드</source>
        <translation>Carte de titre</translation>
    </message>
    <message>
        <source>언론사 이름과 큰 헤드라인 (운영자의 줄 그대로)</source>
        <translation>Nom du média et grand titre (lignes telles que saisies)</translation>
    </message>
    <message>
        <source>인물 발언 (큰 사진)</source>
        <translation>Citation avec grande photo</translation>
    </message>
    <message>
        <source>인물 목록의 사진을 크게, 그 옆에 발언</source>
        <translation>La photo de la liste des personnes en grand, la citation à côté</translation>
    </message>
    <message>
        <source>문서 발췌</source>
        <translation>Extrait de document</translation>
    </message>
    <message>
        <source>공문·판결문·보도자료 같은 문서 면과 형광 줄</source>
        <translation>Une page de document (avis, jugement, communiqué) avec des lignes surlignées</translation>
    </message>
    <message>
        <source>짧은 글 게시물</source>
        <translation>Publication courte</translation>
    </message>
    <message>
        <source>짧은 글 SNS 게시물: 계정, 글, 시각, 반응 수</source>
        <translation>Une publication courte : compte, texte, heure, réactions</translation>
    </message>
    <message>
        <source>사진 게시물</source>
        <translation>Publication photo</translation>
    </message>
    <message>
        <source>사진 중심 SNS 게시물: 사진, 좋아요, 설명 글</source>
        <translation>Une publication centrée sur la photo : photo, mentions j&apos;aime, légende</translation>
    </message>
    <message>
        <source>영상 댓글</source>
        <translation>Commentaires vidéo</translation>
    </message>
    <message>
        <source>영상 댓글 목록: 이름(가리기 가능), 시각, 댓글, 좋아요</source>
        <translation>Une liste de commentaires vidéo : nom (masquable), heure, commentaire, mentions j&apos;aime</translation>
    </message>
    <message>
        <source>메신저 대화</source>
        <translation>Conversation de messagerie</translation>
    </message>
    <message>
        <source>두 사람의 메신저·문자 대화 말풍선</source>
        <translation>Bulles d&apos;une conversation de messagerie ou SMS entre deux personnes</translation>
    </message>
    <message>
        <source>숫자 강조</source>
        <translation>Chiffre clé</translation>
    </message>
    <message>
        <source>큰 숫자 하나나 둘과 단위·설명</source>
        <translation>Un ou deux grands chiffres avec unité et description</translation>
    </message>
    <message>
        <source>비교 막대</source>
        <translation>Barres de comparaison</translation>
    </message>
    <message>
        <source>여론조사·비교 막대 2–5개, 조사 개요와 출처</source>
        <translation>Deux à cinq barres de sondage ou de comparaison, avec fiche technique et source</translation>
    </message>
    <message>
        <source>타임라인</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>날짜가 있는 3–6단계 경과</source>
        <translation>Trois à six étapes datées</translation>
    </message>
    <message>
        <source>팩트체크</source>
        <translation>Vérification des faits</translation>
    </message>
    <message>
        <source>주장과 판정 (사실 … 거짓), 근거 출처</source>
        <translation>Affirmation et verdict (vrai … faux), avec sources</translation>
    </message>
    <message>
        <source>A vs B 비교</source>
        <translation>Comparaison A contre B</translation>
    </message>
    <message>
        <source>두 쪽의 이름·사진·요점을 나란히 (같은 크기·같은 색)</source>
        <translation>Noms, photos et points clés des deux camps côte à côte (même taille, même couleur)</translation>
    </message>
    <message>
        <source>일정·공지</source>
        <translation>Agenda ou avis</translation>
    </message>
    <message>
        <source>제목과 일시·장소 같은 항목, 아래 안내 줄</source>
        <translation>Un titre, des éléments comme la date, l&apos;heure et le lieu, et une ligne d&apos;information en dessous</translation>
    </message>
    <message>
        <source>발언</source>
        <translation>Citations</translation>
    </message>
    <message>
        <source>기사</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>SNS·메신저</source>
        <translation>Réseaux sociaux et messagerie</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>사실</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>대체로 사실</source>
        <translation>Plutôt vrai</translation>
    </message>
    <message>
        <source>절반의 사실</source>
        <translation>À moitié vrai</translation>
    </message>
    <message>
        <source>대체로 거짓</source>
        <translation>Plutôt faux</translation>
    </message>
    <message>
        <source>거짓</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>판단 유보</source>
        <translation>Non établi</translation>
    </message>
</context>
<context>
    <name>NewsSource</name>
    <message>
        <source>자료화면</source>
        <translation>Images d&apos;archives</translation>
    </message>
    <message>
        <source>화면제공</source>
        <translation>Images fournies par</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>재연</source>
        <translation>Reconstitution</translation>
    </message>
    <message>
        <source>연출</source>
        <translation>Mise en scène</translation>
    </message>
    <message>
        <source>AI 생성</source>
        <translation>Généré par IA</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>Vidéosurveillance</translation>
    </message>
    <message>
        <source>시청자 제공</source>
        <translation>Fourni par un téléspectateur</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucune</translation>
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
    <message>
        <source>이름 확인 실패</source>
        <translation>Échec de la résolution de nom</translation>
    </message>
    <message>
        <source>주소 없음</source>
        <translation>Pas d&apos;adresse</translation>
    </message>
    <message>
        <source>주소를 쓸 수 없음</source>
        <translation>Adresse indisponible</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>응답 없음</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>경로 없음</source>
        <translation>Pas de route</translation>
    </message>
    <message>
        <source>연결 거부</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>오류 %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>장치 분리됨</source>
        <translation>Périphérique retiré</translation>
    </message>
    <message>
        <source>Wi-Fi 꺼짐</source>
        <translation>Wi-Fi désactivé</translation>
    </message>
    <message>
        <source>사용 안 함</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>케이블 빠짐</source>
        <translation>Câble débranché</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>유선 LAN</source>
        <translation>LAN filaire</translation>
    </message>
    <message>
        <source>모바일 (셀룰러·USB 테더링)</source>
        <translation>Mobile (cellulaire, partage USB)</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>기본 경로</source>
        <translation>Route par défaut</translation>
    </message>
    <message>
        <source>링크 %1</source>
        <translation>Liaison %1</translation>
    </message>
    <message>
        <source>총 받기 %1 · 총 보내기 %2</source>
        <translation>Total reçu %1 · total envoyé %2</translation>
    </message>
    <message>
        <source>합계</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>연결 %1개 중 %2개 사용 중 · %3</source>
        <translation>%2 connexions sur %1 utilisées · %3</translation>
    </message>
    <message>
        <source>SSID %1</source>
        <translation>SSID %1</translation>
    </message>
    <message>
        <source>이름 숨김</source>
        <translation>nom masqué</translation>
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
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>가상</source>
        <translation>Virtuel</translation>
    </message>
    <message>
        <source>지연: -</source>
        <translation>Latence : -</translation>
    </message>
    <message>
        <source>지연: - (연결 안 됨)</source>
        <translation>Latence : - (non connecté)</translation>
    </message>
    <message>
        <source>지연: 측정 중…</source>
        <translation>Latence : mesure en cours…</translation>
    </message>
    <message>
        <source>지연 %1 ms</source>
        <translation>Latence %1 ms</translation>
    </message>
    <message>
        <source>인터넷 안 됨 (%1)</source>
        <translation>Pas d&apos;internet (%1)</translation>
    </message>
    <message>
        <source>Wi-Fi — 무선 어댑터 없음</source>
        <translation>Wi-Fi — aucun adaptateur sans fil</translation>
    </message>
    <message>
        <source>%1 — 비어 있음 (유선 연결을 꽂으면 빈 LAN 칸을 차례로 받고, 그 번호를 기억합니다)</source>
        <translation>%1 — libre (une connexion filaire branchée prend à tour de rôle les emplacements LAN libres et garde son numéro)</translation>
    </message>
    <message>
        <source>

숫자: ↑ 보내기 / ↓ 받기, kb/s (M = Mb/s, G = Gb/s)
클릭: 네트워크 상태 창 (연결별 그래프·지연)</source>
        <translation>

Chiffres : ↑ envoi / ↓ réception, kb/s (M = Mb/s, G = Gb/s)
Clic : fenêtre d&apos;état du réseau (graphiques et latence par connexion)</translation>
    </message>
    <message>
        <source>◆ 기본 경로 (송출과 영상 통화가 이 연결로 나갑니다)</source>
        <translation>◆ Route par défaut (la diffusion et les appels vidéo passent par cette connexion)</translation>
    </message>
    <message>
        <source> · 링크 %1</source>
        <translation> · liaison %1</translation>
    </message>
    <message>
        <source>보내기 %1 · 받기 %2</source>
        <translation>Envoi %1 · réception %2</translation>
    </message>
    <message>
        <source>오류 수가 늘고 있음 (최근 5초, 받기 %1 · 보내기 %2개 누적)</source>
        <translation>Le nombre d&apos;erreurs augmente (5 dernières s ; %1 en réception · %2 en envoi au total)</translation>
    </message>
    <message>
        <source>가상 어댑터</source>
        <translation>Adaptateur virtuel</translation>
    </message>
    <message>
        <source>지금 연결되어 있지 않습니다</source>
        <translation>Non connecté actuellement</translation>
    </message>
    <message>
        <source>MIDI 장치가 없습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>Aucun appareil MIDI. Connectez un appareil puis rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>타이틀 목록</source>
        <translation>Liste des titres</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>프리셋 추가</source>
        <translation>Ajouter un préréglage</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>입력이 닫혔습니다.</source>
        <translation>L’entrée a été fermée.</translation>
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
    <message>
        <source>AVI (모션 JPEG, 재압축 없음)</source>
        <translation>AVI (Motion JPEG, sans recompression)</translation>
    </message>
    <message>
        <source>MP4 고화질</source>
        <translation>MP4 haute qualité</translation>
    </message>
    <message>
        <source>MP4 중간 화질</source>
        <translation>MP4 qualité moyenne</translation>
    </message>
    <message>
        <source>MP4 저화질</source>
        <translation>MP4 basse qualité</translation>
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
    <message>
        <source>카메라 장치를 찾을 수 없습니다</source>
        <translation>Périphérique caméra introuvable</translation>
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
    <name>WebController</name>
    <message>
        <source>등록된 단축키가 없습니다.</source>
        <translation>Aucun raccourci n&apos;est défini.</translation>
    </message>
    <message>
        <source>RaveDIR(출력 영상 보기)은 아직 제공되지 않습니다.</source>
        <translation>RaveDIR (affichage de l&apos;image de sortie) n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>스위처</source>
        <translation>Mélangeur</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Voyants tally</translation>
    </message>
    <message>
        <source>탈리</source>
        <translation>Tally</translation>
    </message>
    <message>
        <source>입력을 고르세요</source>
        <translation>Choisissez une entrée</translation>
    </message>
    <message>
        <source>출력 (Output)</source>
        <translation>Sortie (Output)</translation>
    </message>
    <message>
        <source>미리보기 (Preview)</source>
        <translation>Aperçu (Preview)</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>Transitions</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Incrustations</translation>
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
        <translation>Lecture rapide</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>Incrustation %1</translation>
    </message>
    <message>
        <source>%1 입력이 없습니다. VASK에서 입력 추가 &gt; %1을(를) 먼저 추가하세요.</source>
        <translation>Il n&apos;y a pas d&apos;entrée %1. Ajoutez-en d&apos;abord une dans VASK : Ajouter une entrée &gt; %1.</translation>
    </message>
    <message>
        <source>그릴 입력을 고르세요</source>
        <translation>Choisissez l&apos;entrée sur laquelle dessiner</translation>
    </message>
    <message>
        <source>연결 상태</source>
        <translation>État de la connexion</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Ligne</translation>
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
        <translation>Gomme (traits entiers)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>Pointeur laser</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기</source>
        <translation>Figer : arrêter l&apos;image actuelle et dessiner dessus</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>Effacement automatique : les traits disparaissent quelques secondes après le dessin</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>손가락으로 그릴지, 화면을 옮기고 확대할지 (펜은 늘 그립니다)</source>
        <translation>Les doigts dessinent ou déplacent et zooment l&apos;image (le stylet dessine toujours)</translation>
    </message>
    <message>
        <source>손가락: 그리기</source>
        <translation>Doigts : dessiner</translation>
    </message>
    <message>
        <source>화면 맞춤</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>Image figée</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>Effacement automatique désactivé</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>Effacer après %1 s</translation>
    </message>
    <message>
        <source>손가락: 이동·확대</source>
        <translation>Doigts : déplacer et zoomer</translation>
    </message>
    <message>
        <source>VASK에 연결하는 중…</source>
        <translation>Connexion à VASK…</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다. 다시 연결하는 중…</source>
        <translation>Connexion perdue. Reconnexion…</translation>
    </message>
    <message>
        <source>이 입력이 VASK에서 닫혔습니다.</source>
        <translation>Cette entrée a été fermée dans VASK.</translation>
    </message>
    <message>
        <source>펜을 찾았습니다: 이제 손가락은 화면을 옮기고 확대합니다.</source>
        <translation>Stylet détecté : les doigts déplacent et zooment désormais l&apos;image.</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Noir</translation>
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
    <name>YouTubeTerms</name>
    <message>
        <source>YouTube 약관 동의</source>
        <translation>Accord aux conditions de YouTube</translation>
    </message>
    <message>
        <source>YouTube 기능(YouTube 입력, 댓글)을 처음 쓰기 전에 동의가 필요합니다.</source>
        <translation>Votre accord est nécessaire avant la première utilisation des fonctions YouTube (entrées YouTube, commentaires).</translation>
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
    <name>kelm::ai::AiClient</name>
    <message>
        <source>연결됨</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>연결됨 (남은 크레딧 %1)</source>
        <translation>Connecté (crédits restants : %1)</translation>
    </message>
    <message>
        <source>API 키를 먼저 넣으세요.</source>
        <translation>Saisissez d’abord la clé d’API.</translation>
    </message>
    <message>
        <source>키 형식이 맞지 않습니다.</source>
        <translation>La clé n’a pas le bon format.</translation>
    </message>
    <message>
        <source>API 키가 올바르지 않습니다. 키를 다시 확인하세요.</source>
        <translation>La clé d’API n’est pas valide. Vérifiez-la à nouveau.</translation>
    </message>
    <message>
        <source>이 키로는 쓸 수 없습니다 (권한·지역·프로젝트 제한).</source>
        <translation>Cette clé ne peut pas l’utiliser (restriction de droits, de région ou de projet).</translation>
    </message>
    <message>
        <source>크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.</source>
        <translation>Crédit insuffisant ou limite d’utilisation atteinte. Vérifiez la facturation et la consommation du compte de service.</translation>
    </message>
    <message>
        <source>요청 한도를 넘었습니다. 잠시 뒤 다시 해 보세요.</source>
        <translation>La limite de requêtes est dépassée. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>서비스에 연결할 수 없습니다. 인터넷 연결·방화벽·프록시를 확인하세요.</source>
        <translation>Impossible de se connecter au service. Vérifiez la connexion Internet, le pare-feu et le proxy.</translation>
    </message>
    <message>
        <source>응답이 없습니다 (시간 초과). 잠시 뒤 다시 해 보세요.</source>
        <translation>Aucune réponse (délai dépassé). Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>보안 연결(TLS)을 만들 수 없습니다. 컴퓨터의 날짜·시간과 보안 프로그램을 확인하세요.</source>
        <translation>Impossible d’établir une connexion sécurisée (TLS). Vérifiez la date et l’heure de l’ordinateur et le logiciel de sécurité.</translation>
    </message>
    <message>
        <source>주소를 찾을 수 없습니다 (HTTP 404).</source>
        <translation>Adresse introuvable (HTTP 404).</translation>
    </message>
    <message>
        <source>서비스 서버 오류입니다 (HTTP %1). 잠시 뒤 다시 해 보세요.</source>
        <translation>Erreur du serveur du service (HTTP %1). Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>요청이 거부되었습니다 (HTTP %1).</source>
        <translation>La requête a été refusée (HTTP %1).</translation>
    </message>
    <message>
        <source>응답을 읽을 수 없습니다.</source>
        <translation>Impossible de lire la réponse.</translation>
    </message>
    <message>
        <source>예상하지 못한 응답입니다 (HTTP %1).</source>
        <translation>Réponse inattendue (HTTP %1).</translation>
    </message>
    <message>
        <source>이 서비스는 연결 확인용 주소를 공개하지 않습니다.</source>
        <translation>Ce service ne publie aucune adresse de vérification de connexion.</translation>
    </message>
</context>
<context>
    <name>kelm::ai::Catalogue</name>
    <message>
        <source>로컬 모델</source>
        <translation>Modèle local</translation>
    </message>
    <message>
        <source>키 ID와 비밀을 콜론으로 이어 넣으세요 (키ID:비밀).</source>
        <translation>Saisissez l’ID de clé et le secret reliés par deux-points (IDclé:secret).</translation>
    </message>
    <message>
        <source>동영상 모델은 Gemini Omni입니다. 무료 등급 키로는 쓸 수 없습니다.</source>
        <translation>Le modèle vidéo est Gemini Omni. Il n’est pas utilisable avec une clé du niveau gratuit.</translation>
    </message>
    <message>
        <source>별도 신청 필요</source>
        <translation>Demande séparée nécessaire</translation>
    </message>
    <message>
        <source>음악 API는 유료 요금제에서만 쓸 수 있습니다.</source>
        <translation>L’API musique n’est disponible qu’avec les offres payantes.</translation>
    </message>
    <message>
        <source>리턴제로 RTZR (VITO) API</source>
        <translation>Returnzero RTZR (VITO) API</translation>
    </message>
    <message>
        <source>키는 client_id:client_secret 형식입니다. 연결 확인은 인증 토큰을 한 번 받아 봅니다 (사용량 없음).</source>
        <translation>La clé a la forme client_id:client_secret. La vérification de connexion demande une fois un jeton d’accès (sans consommation).</translation>
    </message>
    <message>
        <source>텍스트·언어 AI</source>
        <translation>IA texte et langage</translation>
    </message>
    <message>
        <source>영상 생성</source>
        <translation>Génération vidéo</translation>
    </message>
    <message>
        <source>이미지 생성</source>
        <translation>Génération d’images</translation>
    </message>
    <message>
        <source>음악 생성</source>
        <translation>Génération de musique</translation>
    </message>
    <message>
        <source>음성 인식 (실시간 자막)</source>
        <translation>Reconnaissance vocale (sous-titres en direct)</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallService</name>
    <message>
        <source>게스트</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>비밀번호가 맞지 않습니다.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>비밀번호를 너무 많이 틀렸습니다. 1분 뒤에 다시 하세요.</source>
        <translation>Trop de mots de passe erronés. Réessayez dans 1 minute.</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallSession</name>
    <message>
        <source>통화 페이지를 열 수 없습니다</source>
        <translation>Impossible d’ouvrir la page d’appel</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 시작하기를 기다리는 중</source>
        <translation>En attente du partage d’écran de l’autre partie</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 멈췄습니다</source>
        <translation>L’autre partie a arrêté le partage d’écran</translation>
    </message>
    <message>
        <source>상대 기기에서 카메라·화면을 쓸 수 없습니다: %1</source>
        <translation>La caméra ou l’écran ne peut pas être utilisé sur l’autre appareil : %1</translation>
    </message>
    <message>
        <source>연결할 주소가 없습니다</source>
        <translation>Aucune adresse à laquelle se connecter</translation>
    </message>
    <message>
        <source>상대의 인증서를 확인할 수 없어 연결하지 않았습니다</source>
        <translation>Non connecté : le certificat de l’autre partie n’a pas pu être vérifié</translation>
    </message>
    <message>
        <source>같은 비밀번호로 다른 참가자가 들어왔습니다</source>
        <translation>Un autre participant a rejoint avec le même mot de passe</translation>
    </message>
    <message>
        <source>상대가 통화를 끝냈습니다</source>
        <translation>L’autre partie a mis fin à l’appel</translation>
    </message>
</context>
<context>
    <name>kelm::call::DeviceDirectory</name>
    <message>
        <source>VASK 계정 로그인이 필요합니다.</source>
        <translation>Connexion au compte VASK requise.</translation>
    </message>
    <message>
        <source>VASK 계정에 로그인하면 기기 PIN이 나옵니다.</source>
        <translation>Connectez-vous au compte VASK pour obtenir un code PIN d&apos;appareil.</translation>
    </message>
    <message>
        <source>계정 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</source>
        <translation>Impossible de joindre le serveur de comptes. Vérifiez la connexion Internet.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Trop de requêtes. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>계정 서버 오류 (%1)</source>
        <translation>Erreur du serveur de comptes (%1)</translation>
    </message>
</context>
<context>
    <name>kelm::call::RelayClient</name>
    <message>
        <source>중계 서버 주소가 올바르지 않습니다</source>
        <translation>L&apos;adresse du serveur relais n&apos;est pas valide</translation>
    </message>
    <message>
        <source>중계 서버 주소는 https여야 합니다 (http는 이 컴퓨터에만)</source>
        <translation>L&apos;adresse du serveur relais doit utiliser https (http uniquement sur cet ordinateur)</translation>
    </message>
    <message>
        <source>VASK 계정 로그인이 필요합니다</source>
        <translation>Connexion au compte VASK requise</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중</source>
        <translation>Connexion au serveur relais</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중 (%1)</source>
        <translation>Connexion au serveur relais (%1)</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨</source>
        <translation>Connecté au serveur relais</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨 · %1</source>
        <translation>Connecté au serveur relais · %1</translation>
    </message>
    <message>
        <source>중계 서버가 연결을 거부함: %1</source>
        <translation>Le serveur relais a refusé la connexion : %1</translation>
    </message>
    <message>
        <source>중계 서버에 연결할 수 없음: %1 · 다시 시도하는 중</source>
        <translation>Serveur relais injoignable : %1 · nouvelle tentative</translation>
    </message>
    <message>
        <source>인증서 오류: %1</source>
        <translation>Erreur de certificat : %1</translation>
    </message>
    <message>
        <source>운영자 키가 맞지 않습니다</source>
        <translation>La clé d&apos;opérateur ne correspond pas</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다</source>
        <translation>La connexion a été perdue</translation>
    </message>
    <message>
        <source>다른 %1이(가) 같은 비밀번호의 통화를 열었습니다</source>
        <translation>Un autre %1 a ouvert un appel avec le même mot de passe</translation>
    </message>
    <message>
        <source>이 방 이름을 다른 계정이 쓰고 있습니다: 비밀번호나 링크를 새로 만드세요</source>
        <translation>Un autre compte utilise ce nom de salle : créez un nouveau mot de passe ou un nouveau lien</translation>
    </message>
</context>
<context>
    <name>kelm::comments::CommentService</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의해야 댓글을 읽습니다.</source>
        <translation>Les commentaires ne sont lus qu&apos;après acceptation des conditions d&apos;utilisation de YouTube et de la politique de confidentialité de VASK.</translation>
    </message>
    <message>
        <source>라이브 주소나 동영상 ID를 넣으세요.</source>
        <translation>Saisissez une adresse de direct ou un identifiant de vidéo.</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>Connexion YouTube en préparation</translation>
    </message>
    <message>
        <source>송출 %1에 연결한 YouTube 채널이 없습니다.</source>
        <translation>Aucune chaîne YouTube n&apos;est liée au flux %1.</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Diffusion %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Diffusion %1 · %2</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeAuth</name>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>Connexion YouTube en préparation</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 먼저 동의하세요.</source>
        <translation>Acceptez d&apos;abord les conditions d&apos;utilisation de YouTube et la politique de confidentialité de VASK.</translation>
    </message>
    <message>
        <source>로그인 응답을 받을 포트를 열 수 없습니다: %1</source>
        <translation>Impossible d&apos;ouvrir un port pour la réponse de connexion : %1</translation>
    </message>
    <message>
        <source>로그인 시간이 지났습니다. 다시 시도하세요.</source>
        <translation>La connexion a expiré. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>브라우저를 열 수 없습니다.</source>
        <translation>Impossible d&apos;ouvrir le navigateur.</translation>
    </message>
    <message>
        <source>연결하지 못했습니다</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>요청이 맞지 않습니다. VASK에서 다시 시도하세요.</source>
        <translation>La demande ne correspond pas. Veuillez réessayer dans VASK.</translation>
    </message>
    <message>
        <source>로그인 응답이 이 요청의 것이 아닙니다 (state).</source>
        <translation>La réponse de connexion ne correspond pas à cette demande (state).</translation>
    </message>
    <message>
        <source>YouTube 계정을 연결했습니다</source>
        <translation>Compte YouTube lié</translation>
    </message>
    <message>
        <source>이 창을 닫고 VASK로 돌아가세요.</source>
        <translation>Fermez cette fenêtre et revenez à VASK.</translation>
    </message>
    <message>
        <source>Google이 연결을 허락하지 않았습니다: %1</source>
        <translation>Google n&apos;a pas autorisé la connexion : %1</translation>
    </message>
    <message>
        <source>YouTube 연결을 취소했습니다.</source>
        <translation>La connexion YouTube a été annulée.</translation>
    </message>
    <message>
        <source>Google 오류: %1</source>
        <translation>Erreur Google : %1</translation>
    </message>
    <message>
        <source>토큰을 받지 못했습니다: %1</source>
        <translation>Aucun jeton reçu : %1</translation>
    </message>
    <message>
        <source>Google이 새로 고침 토큰을 주지 않았습니다. 다시 시도하세요.</source>
        <translation>Google n&apos;a pas fourni de jeton d&apos;actualisation. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>채널 정보를 읽지 못했습니다: %1</source>
        <translation>Impossible de lire les informations de la chaîne : %1</translation>
    </message>
    <message>
        <source>이 Google 계정에는 YouTube 채널이 없습니다.</source>
        <translation>Ce compte Google n&apos;a pas de chaîne YouTube.</translation>
    </message>
    <message>
        <source>로그인 정보를 저장하지 못했습니다: %1</source>
        <translation>Impossible d&apos;enregistrer les informations de connexion : %1</translation>
    </message>
    <message>
        <source>이 채널의 로그인 정보가 없습니다. 다시 로그인하세요.</source>
        <translation>Aucune information de connexion pour cette chaîne. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>La connexion YouTube a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>토큰을 새로 받지 못했습니다: %1</source>
        <translation>Impossible de renouveler le jeton : %1</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeChatSource</name>
    <message>
        <source>라이브 채팅을 찾는 중</source>
        <translation>Recherche du chat en direct</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>Connexion YouTube en préparation</translation>
    </message>
    <message>
        <source>YouTube 계정으로 로그인하거나 API 키를 넣으세요.</source>
        <translation>Connectez-vous avec un compte YouTube ou saisissez une clé d&apos;API.</translation>
    </message>
    <message>
        <source>동영상을 찾을 수 없습니다: %1</source>
        <translation>Vidéo introuvable : %1</translation>
    </message>
    <message>
        <source>라이브 방송을 기다리는 중</source>
        <translation>En attente du direct</translation>
    </message>
    <message>
        <source>라이브 방송이 끝났습니다. 다음 방송을 기다리는 중</source>
        <translation>Le direct est terminé. En attente du suivant</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>La connexion YouTube a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>오늘의 YouTube API 할당량을 다 썼습니다. 미국 태평양 시간 자정에 다시 채워집니다.</source>
        <translation>Le quota d&apos;API YouTube du jour est épuisé. Il est renouvelé à minuit, heure du Pacifique.</translation>
    </message>
    <message>
        <source>이 채팅을 읽을 권한이 없습니다: %1</source>
        <translation>Pas d&apos;autorisation pour lire ce chat : %1</translation>
    </message>
    <message>
        <source>이 방송은 채팅이 꺼져 있습니다.</source>
        <translation>Le chat est désactivé pour ce direct.</translation>
    </message>
    <message>
        <source>YouTube에 연결하지 못했습니다: %1</source>
        <translation>Impossible de se connecter à YouTube : %1</translation>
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
    <message>
        <source>출력 크기 %1x%2은(는) 녹화할 수 없습니다 (최대 7680x4320).</source>
        <translation>La taille de sortie %1x%2 ne peut pas être enregistrée (au plus 7680x4320).</translation>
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
    <name>kelm::news::Layout</name>
    <message>
        <source>단독</source>
        <translation>Seul</translation>
    </message>
    <message>
        <source>사람 + 자료 30/70</source>
        <translation>Personne + document 30/70</translation>
    </message>
    <message>
        <source>사람 + 자료 40/60</source>
        <translation>Personne + document 40/60</translation>
    </message>
    <message>
        <source>자료 + 사람 70/30</source>
        <translation>Document + personne 70/30</translation>
    </message>
    <message>
        <source>자료 + 사람 60/40</source>
        <translation>Document + personne 60/40</translation>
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
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>스튜디오 + 원격</source>
        <translation>Studio + duplex</translation>
    </message>
    <message>
        <source>스튜디오 + 원격 2</source>
        <translation>Studio + duplex 2</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>Composition</translation>
    </message>
    <message>
        <source>꽉 채움</source>
        <translation>Plein cadre</translation>
    </message>
    <message>
        <source>카드형</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>위아래 여백 · 표준</source>
        <translation>Marges haut et bas · standard</translation>
    </message>
    <message>
        <source>위아래 여백 · 높은형</source>
        <translation>Marges haut et bas · haute</translation>
    </message>
</context>
<context>
    <name>kelm::news::LayoutGuides</name>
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
    <name>kelm::replay::ReplayConfigureDialog</name>
    <message>
        <source>이벤트를 두 번 클릭하면 재생</source>
        <translation>Double-cliquer sur un événement pour le lire</translation>
    </message>
    <message>
        <source>새 이벤트를 시각 순으로 자동 정렬</source>
        <translation>Trier automatiquement les nouveaux événements par heure</translation>
    </message>
    <message>
        <source>이벤트 재생이 끝난 뒤에도 재생 계속</source>
        <translation>Continuer la lecture après la fin des événements</translation>
    </message>
    <message>
        <source>이벤트 재생 버튼이 자동으로 출력으로 전환</source>
        <translation>Les boutons de lecture d’événement passent automatiquement à la sortie</translation>
    </message>
    <message>
        <source>라이브 모드에서 리플레이 A, B, C, D에 라이브 소스 표시</source>
        <translation>En mode direct, afficher les sources en direct sur les ralentis A, B, C, D</translation>
    </message>
    <message>
        <source>라이브 모드가 아닐 때 모든 카메라 앵글 미리보기 표시</source>
        <translation>Hors mode direct, afficher les aperçus de tous les angles de caméra</translation>
    </message>
    <message>
        <source>저화질 미리보기라도 A·B만 재생할 때보다 빠른 CPU가 필요합니다.</source>
        <translation>Même en basse qualité, les aperçus demandent un processeur plus rapide que la lecture de A et B seuls.</translation>
    </message>
    <message>
        <source>100% 미만 속도에서 오디오 재생</source>
        <translation>Lire le son aux vitesses inférieures à 100%</translation>
    </message>
    <message>
        <source>멀티뷰/모니터에 영상만 표시</source>
        <translation>N’afficher que l’image sur la multivue et le moniteur</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>Configuration du ralenti instantané</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>프리롤 (초)</source>
        <translation>Pré-roll (secondes)</translation>
    </message>
    <message>
        <source>포스트롤 (초)</source>
        <translation>Post-roll (secondes)</translation>
    </message>
    <message>
        <source>ID 자릿수</source>
        <translation>Chiffres de l’ID</translation>
    </message>
    <message>
        <source>이벤트 목록 이름</source>
        <translation>Noms des listes d’événements</translation>
    </message>
    <message>
        <source>배경 음악</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>이벤트 재생 중 ♫ 버튼이 켜져 있으면 재생할 WAV 또는 MP3 파일입니다.</source>
        <translation>Le fichier WAV ou MP3 joué pendant la lecture des événements quand le bouton ♫ est activé.</translation>
    </message>
    <message>
        <source>한 줄에 하나씩 태그를 넣으세요. 리플레이 컨트롤러의 드롭다운에서 고를 수 있습니다.</source>
        <translation>Une étiquette par ligne. Elles se choisissent dans la liste déroulante du contrôleur de ralenti.</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>태그 가져오기</source>
        <translation>Importer les étiquettes</translation>
    </message>
    <message>
        <source>텍스트 (*.txt);;모든 파일 (*)</source>
        <translation>Texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>태그 내보내기</source>
        <translation>Exporter les étiquettes</translation>
    </message>
    <message>
        <source>텍스트 (*.txt)</source>
        <translation>Texte (*.txt)</translation>
    </message>
    <message>
        <source>오디오 (*.wav *.mp3);;모든 파일 (*)</source>
        <translation>Audio (*.wav *.mp3);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayExportDialog</name>
    <message>
        <source>리플레이 이벤트 내보내기</source>
        <translation>Exporter les événements du ralenti</translation>
    </message>
    <message>
        <source>내보낼 폴더</source>
        <translation>Dossier d’export</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>오디오 소스</source>
        <translation>Source audio</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>Canaux audio</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>선택 (%1)</source>
        <translation>Sélection (%1)</translation>
    </message>
    <message>
        <source>모두 (%1)</source>
        <translation>Tous (%1)</translation>
    </message>
    <message>
        <source>이벤트마다 따로 내보내기</source>
        <translation>Exporter chaque événement séparément</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>내보내는 중...</source>
        <translation>Export en cours...</translation>
    </message>
    <message>
        <source>완료: %1</source>
        <translation>Terminé : %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayManager</name>
    <message>
        <source>리플레이 세션 로그를 만들 수 없습니다: %1</source>
        <translation>Impossible de créer le journal de la session de replay : %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 가장 오래된 리플레이 녹화를 지웠습니다.</source>
        <translation>Espace disque insuffisant : les plus anciens enregistrements du replay ont été supprimés.</translation>
    </message>
    <message>
        <source>배경 음악을 읽을 수 없습니다: %1 (%2)</source>
        <translation>Impossible de lire la musique de fond : %1 (%2)</translation>
    </message>
    <message>
        <source>리플레이 이벤트 %1개를 내보내는 중...</source>
        <translation>Exportation de %1 événement(s) de ralenti...</translation>
    </message>
    <message>
        <source>리플레이 내보내기 완료: %1</source>
        <translation>Exportation du ralenti terminée : %1</translation>
    </message>
    <message>
        <source>리플레이 내보내기 실패: %1</source>
        <translation>Échec de l’exportation du ralenti : %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPanel</name>
    <message>
        <source>이벤트 텍스트·태그로 목록 거르기</source>
        <translation>Filtrer la liste par texte et tags d&apos;événement</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>검색 지우기</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>라이브(빨강): 새 이벤트가 지금 시각 기준 / 꺼짐: 컨트롤러에 보이는 시각 기준</source>
        <translation>Direct (rouge) : les nouveaux événements prennent l&apos;heure actuelle / désactivé : l&apos;heure affichée sur le contrôleur</translation>
    </message>
    <message>
        <source>마크</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>현재 모드의 시각을 In으로 새 이벤트 시작</source>
        <translation>Commencer un nouvel événement avec l&apos;heure du mode actuel comme entrée</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>In으로 시작한 이벤트를 끝냄</source>
        <translation>Terminer l&apos;événement commencé par Entrée</translation>
    </message>
    <message>
        <source>지난 %1초를 바로 이벤트로</source>
        <translation>Faire des %1 dernières secondes un événement</translation>
    </message>
    <message>
        <source>A와 B 맞바꾸기</source>
        <translation>Échanger A et B</translation>
    </message>
    <message>
        <source>쿼드 뷰</source>
        <translation>Vue quadruple</translation>
    </message>
    <message>
        <source>채널 C·D를 더해 4채널을 리플레이 멀티뷰에 2x2로</source>
        <translation>Ajouter les canaux C et D : quatre canaux en 2x2 sur la multivue du ralenti</translation>
    </message>
    <message>
        <source>클립 내보내기</source>
        <translation>Exporter les clips</translation>
    </message>
    <message>
        <source>이벤트를 영상 파일로 내보내기</source>
        <translation>Exporter les événements en fichiers vidéo</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>Configuration du ralenti instantané</translation>
    </message>
    <message>
        <source>리플레이 녹화 시작 / 정지</source>
        <translation>Démarrer / arrêter l&apos;enregistrement du ralenti</translation>
    </message>
    <message>
        <source>현재 위치부터 재생 / 일시 정지</source>
        <translation>Lire depuis la position actuelle / pause</translation>
    </message>
    <message>
        <source>거꾸로 재생</source>
        <translation>Lire à l&apos;envers</translation>
    </message>
    <message>
        <source>마지막 이벤트를 출력으로 재생 (끝나면 이전 입력으로 돌아감)</source>
        <translation>Lire le dernier événement vers la sortie (retour à l&apos;entrée précédente à la fin)</translation>
    </message>
    <message>
        <source>이벤트 재생</source>
        <translation>Lire les événements</translation>
    </message>
    <message>
        <source>선택한 이벤트를 차례로 재생</source>
        <translation>Lire les événements sélectionnés à la suite</translation>
    </message>
    <message>
        <source>이전 이벤트·앵글</source>
        <translation>Événement ou angle précédent</translation>
    </message>
    <message>
        <source>다음 이벤트·앵글</source>
        <translation>Événement ou angle suivant</translation>
    </message>
    <message>
        <source>반복</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>이벤트 재생 반복</source>
        <translation>Lire les événements en boucle</translation>
    </message>
    <message>
        <source>이벤트 재생 중 배경 음악</source>
        <translation>Musique de fond pendant la lecture des événements</translation>
    </message>
    <message>
        <source>재생 속도 0~100% (마우스 휠로도 바꿈)</source>
        <translation>Vitesse de lecture 0-100 % (aussi avec la molette)</translation>
    </message>
    <message>
        <source>선택한 이벤트 재생</source>
        <translation>Lire les événements sélectionnés</translation>
    </message>
    <message>
        <source>선택한 이벤트를 출력으로 재생</source>
        <translation>Lire les événements sélectionnés vers la sortie</translation>
    </message>
    <message>
        <source>모든 이벤트 재생</source>
        <translation>Lire tous les événements</translation>
    </message>
    <message>
        <source>모든 이벤트를 출력으로 재생</source>
        <translation>Lire tous les événements vers la sortie</translation>
    </message>
    <message>
        <source>ID로 재생...</source>
        <translation>Lire par ID...</translation>
    </message>
    <message>
        <source>이벤트 재생 멈춤</source>
        <translation>Arrêter la lecture des événements</translation>
    </message>
    <message>
        <source>위치 막대 확대 (최근 2분)</source>
        <translation>Agrandir la barre de position (2 dernières minutes)</translation>
    </message>
    <message>
        <source>라이브로 (가장 최근 프레임)</source>
        <translation>Vers le direct (image la plus récente)</translation>
    </message>
    <message>
        <source>인스턴트 리플레이: %1</source>
        <translation>Ralenti instantané : %1</translation>
    </message>
    <message>
        <source>채널 %1 앵글 %2</source>
        <translation>Canal %1 angle %2</translation>
    </message>
    <message>
        <source>이벤트 목록 %1</source>
        <translation>Liste d&apos;événements %1</translation>
    </message>
    <message>
        <source>%1 남음</source>
        <translation>%1 restant</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>위로</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>아래로</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>In을 현재 위치로</source>
        <translation>Entrée à la position actuelle</translation>
    </message>
    <message>
        <source>Out을 현재 위치로</source>
        <translation>Sortie à la position actuelle</translation>
    </message>
    <message>
        <source>In으로 이동</source>
        <translation>Aller à l&apos;entrée</translation>
    </message>
    <message>
        <source>Out으로 이동</source>
        <translation>Aller à la sortie</translation>
    </message>
    <message>
        <source>앵글 %1 텍스트...</source>
        <translation>Texte de l&apos;angle %1...</translation>
    </message>
    <message>
        <source>앵글 텍스트</source>
        <translation>Texte de l&apos;angle</translation>
    </message>
    <message>
        <source>텍스트:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>텍스트...</source>
        <translation>Texte...</translation>
    </message>
    <message>
        <source>이벤트 텍스트</source>
        <translation>Texte de l&apos;événement</translation>
    </message>
    <message>
        <source>현재 속도</source>
        <translation>Vitesse actuelle</translation>
    </message>
    <message>
        <source>목록으로 이동</source>
        <translation>Déplacer vers la liste</translation>
    </message>
    <message>
        <source>목록으로 복사</source>
        <translation>Copier vers la liste</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPlayByIdDialog</name>
    <message>
        <source>ID로 재생</source>
        <translation>Lire par ID</translation>
    </message>
    <message>
        <source>재생할 이벤트 ID (쉼표나 공백으로 구분)</source>
        <translation>ID des événements à lire (séparés par des virgules ou des espaces)</translation>
    </message>
    <message>
        <source>예: 0001, 0004, 0007</source>
        <translation>ex. : 0001, 0004, 0007</translation>
    </message>
    <message>
        <source>재생</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>출력으로 재생</source>
        <translation>Lire vers la sortie</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayRecorder</name>
    <message>
        <source>리플레이 녹화를 쓸 수 없어 멈췄습니다: %1</source>
        <translation>L&apos;enregistrement du replay s&apos;est arrêté car il ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 리플레이 녹화를 멈췄습니다.</source>
        <translation>L&apos;enregistrement du replay s&apos;est arrêté car l&apos;espace disque est insuffisant.</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayScrubBar</name>
    <message>
        <source>클릭하거나 끌어서 위치 이동</source>
        <translation>Cliquer ou faire glisser pour déplacer la position</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplaySessionForm</name>
    <message>
        <source>중요: 인스턴트 리플레이 시스템 요구 사항 보기</source>
        <translation>Important : voir la configuration requise du ralenti instantané</translation>
    </message>
    <message>
        <source>세션 폴더</source>
        <translation>Dossier de session</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>녹화 형식</source>
        <translation>Format d’enregistrement</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>모두 삭제</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>세션 폴더의 영상·음성·이벤트를 모두 지웁니다. 음악·태그 같은 설정은 남습니다.</source>
        <translation>Supprime toute l’image, le son et les événements du dossier de session. Les réglages comme la musique et les étiquettes restent.</translation>
    </message>
    <message>
        <source>디스크 공간이 부족하면 이전 영상을 자동으로 지우기</source>
        <translation>Supprimer automatiquement les anciennes vidéos si l’espace disque manque</translation>
    </message>
    <message>
        <source>카메라 녹화는 20분 단위로 나뉩니다. 공간이 부족하면 가장 오래된 20분을 지우고 계속 녹화합니다 (그 구간의 이벤트는 재생할 수 없게 됩니다). 끄면 녹화를 멈추고 알립니다.</source>
        <translation>Les enregistrements des caméras sont découpés en tranches de 20 minutes. Si l’espace manque, les 20 minutes les plus anciennes sont supprimées et l’enregistrement continue (les événements de cette tranche ne peuvent plus être lus). Désactivé, l’enregistrement s’arrête et le signale.</translation>
    </message>
    <message>
        <source>녹화 버퍼:</source>
        <translation>Tampon d’enregistrement :</translation>
    </message>
    <message>
        <source>초</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>저장소 구성</source>
        <translation>Configuration du stockage</translation>
    </message>
    <message>
        <source>카메라마다 다른 드라이브를 지정합니다. 이미 녹화된 영상의 위치는 바뀌지 않습니다.</source>
        <translation>Attribue un lecteur différent à chaque caméra. La vidéo déjà enregistrée reste où elle est.</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>Sortie %1</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>재생 오디오 소스</source>
        <translation>Source audio de lecture</translation>
    </message>
    <message>
        <source>마스터 오디오 채널</source>
        <translation>Canaux audio master</translation>
    </message>
    <message>
        <source>시작 전환</source>
        <translation>Transition de début</translation>
    </message>
    <message>
        <source>종료 전환</source>
        <translation>Transition de fin</translation>
    </message>
    <message>
        <source>이벤트 사이 전환</source>
        <translation>Transition entre événements</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>millisecondes</translation>
    </message>
    <message>
        <source>리플레이 속도에 맞추기</source>
        <translation>Suivre la vitesse du ralenti</translation>
    </message>
    <message>
        <source>켜면 전환 시간도 재생 속도에 맞춰 늘어납니다 (50% 속도에서 200 ms 전환 = 400 ms).</source>
        <translation>Activé, la durée des transitions suit aussi la vitesse de lecture (à 50% de vitesse, une transition de 200 ms = 400 ms).</translation>
    </message>
    <message>
        <source>리플레이 세션 폴더</source>
        <translation>Dossier de session de ralenti</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간</source>
        <translation>Durée enregistrable pour %1 caméras @ %2 Mbit/s</translation>
    </message>
    <message>
        <source>이 세션이 쓰는 디스크 공간 %1 GB</source>
        <translation>Espace disque utilisé par cette session %1 Go</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간 %3</source>
        <translation>Durée enregistrable pour %1 caméras @ %2 Mbit/s %3</translation>
    </message>
    <message>
        <source>선택한 드라이브의 &apos;%1&apos; 폴더에 녹화합니다. 비슷한 크기의 드라이브에 카메라를 고르게 나누는 것이 좋습니다.</source>
        <translation>Enregistre dans le dossier &apos;%1&apos; du lecteur choisi. Répartissez les caméras de façon égale sur des lecteurs de taille semblable.</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>Caméra %1</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>이 세션 폴더의 영상·음성·이벤트를 모두 지울까요?
%1

음악·태그 같은 리플레이 설정은 남습니다.</source>
        <translation>Supprimer toute l’image, le son et les événements de ce dossier de session ?
%1

Les réglages du ralenti comme la musique et les étiquettes restent.</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 시스템 요구 사항</source>
        <translation>Configuration requise du ralenti instantané</translation>
    </message>
    <message>
        <source>· 리플레이 녹화 전용 SSD (카메라마다 1080p59.94 HQ 약 5~10 MB/s)
· 카메라 4대 이상이면 8코어 이상 CPU (JPEG 프레임 인코딩)
· 녹화 형식은 모든 카메라 소스와 같아야 합니다
· 리플레이와 멀티코더는 동시에 녹화할 수 없습니다</source>
        <translation>· Un SSD réservé à l’enregistrement des ralentis (environ 5 à 10 Mo/s par caméra en 1080p59,94 HQ)
· Un processeur de 8 cœurs ou plus dès quatre caméras (encodage JPEG des images)
· Le format d’enregistrement doit être celui de toutes les sources de caméra
· Le ralenti et le MultiCorder ne peuvent pas enregistrer en même temps</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AboutSettingsPage</name>
    <message>
        <source>에디션:</source>
        <translation>Édition :</translation>
    </message>
    <message>
        <source>최대 해상도:</source>
        <translation>Résolution maximale :</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Entrées :</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>Association de fichiers</translation>
    </message>
    <message>
        <source>사용한 오픈 소스 구성요소</source>
        <translation>Composants open source utilisés</translation>
    </message>
    <message>
        <source>%1은 독립 프로그램입니다. 화면 배치·동작·API 함수 이름은 널리 쓰이는 라이브 스위처 API와 호환되게 맞췄으며 그림·아이콘·문구는 직접 만들었습니다. LGPL 라이브러리는 동적 링크이며 사용자가 같은 이름의 호환 빌드로 바꿀 수 있습니다.</source>
        <translation>%1 est un programme indépendant. La disposition de l&apos;écran, le comportement et les noms des fonctions de l&apos;API sont compatibles avec une API de mélangeur en direct très répandue ; les images, icônes et textes lui sont propres. Les bibliothèques LGPL sont liées dynamiquement et peuvent être remplacées par des versions compatibles du même nom.</translation>
    </message>
    <message>
        <source>화면·창·네트워크·HTTP 서버·멀티미디어·셰이더 도구 (동적 라이브러리, 교체 가능). </source>
        <translation>Écran, fenêtres, réseau, serveur HTTP, multimédia, outils de shaders (bibliothèques dynamiques, remplaçables). </translation>
    </message>
    <message>
        <source>웹 브라우저 입력을 화면 밖에서 그림 (동적 라이브러리, 교체 가능)</source>
        <translation>Rend les entrées navigateur web hors écran (bibliothèques dynamiques, remplaçables)</translation>
    </message>
    <message>
        <source>GPL v2 이상 (배포판 빌드)</source>
        <translation>GPL v2 ou ultérieure (version de la distribution)</translation>
    </message>
    <message>
        <source>송출·SRT·스트림 입력·녹화·멀티코더 (배포판의 libavcodec·libavformat·libavutil·libswscale·libswresample을 실행할 때 불러옴, 같은 이름의 다른 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>Diffusion, SRT, entrées de flux, enregistrement, MultiCorder (libavcodec, libavformat, libavutil, libswscale et libswresample de la distribution, chargées à l&apos;exécution ; remplaçables par une autre version du même nom). Source : </translation>
    </message>
    <message>
        <source>LGPL v2 이상</source>
        <translation>LGPL v2 ou ultérieure</translation>
    </message>
    <message>
        <source>MP3 녹음 (libmp3lame.so.0, 실행할 때 불러옴, 같은 이름의 다른 LGPL 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>Enregistrement MP3 (libmp3lame.so.0, chargée à l&apos;exécution ; remplaçable par une autre version LGPL du même nom). Source : </translation>
    </message>
    <message>
        <source>SRT 송출·입력 (FFmpeg가 동적 라이브러리로 씀). 소스: </source>
        <translation>Diffusion et entrées SRT (utilisée par FFmpeg comme bibliothèque dynamique). Source : </translation>
    </message>
    <message>
        <source>압축된 MKV·MOV 머리, HTTP 압축 (동적 라이브러리). 소스: </source>
        <translation>En-têtes MKV et MOV compressés, compression HTTP (bibliothèque dynamique). Source : </translation>
    </message>
    <message>
        <source>비밀 값 보호와 인증서 확인 (동적 라이브러리). 소스: </source>
        <translation>Protection des secrets et vérification des certificats (bibliothèque dynamique). Source : </translation>
    </message>
    <message>
        <source>LGPL v2.1 이상</source>
        <translation>LGPL v2.1 ou ultérieure</translation>
    </message>
    <message>
        <source>API 키·스트림 키를 데스크톱 키링에 보관 (동적 라이브러리)</source>
        <translation>Conserve les clés d&apos;API et de flux dans le trousseau du bureau (bibliothèque dynamique)</translation>
    </message>
    <message>
        <source>응용 프로그램·시스템 소리 캡처 (동적 라이브러리)</source>
        <translation>Capture du son des applications et du système (bibliothèque dynamique)</translation>
    </message>
    <message>
        <source>네트워크 비디오 소스 찾기 (DNS-SD, 동적 라이브러리)</source>
        <translation>Recherche des sources vidéo réseau (DNS-SD, bibliothèque dynamique)</translation>
    </message>
    <message>
        <source>GPL v2 이상</source>
        <translation>GPL v2 ou ultérieure</translation>
    </message>
    <message>
        <source>프레젠테이션 입력의 페이지 그리기 (동적 라이브러리)</source>
        <translation>Rendu des pages des entrées de présentation (bibliothèque dynamique)</translation>
    </message>
    <message>
        <source>화면 캡처 (X11·MIT-SHM, 동적 라이브러리)</source>
        <translation>Capture d&apos;écran (X11, MIT-SHM, bibliothèque dynamique)</translation>
    </message>
    <message>
        <source>AI 오디오의 말소리 감지 (동적 라이브러리)</source>
        <translation>Détection de la parole de l&apos;audio IA (bibliothèque dynamique)</translation>
    </message>
    <message>
        <source>화면 글꼴: 한글과 영문 (Noto Sans CJK의 한국어 글꼴만 잘라 %1 안에 포함). </source>
        <translation>Police de l&apos;interface : coréen et latin (seule la police coréenne de Noto Sans CJK, extraite et incluse dans %1). </translation>
    </message>
    <message>
        <source>타이틀의 QR 코드 (동적 라이브러리). 소스: </source>
        <translation>Codes QR des titres (bibliothèque dynamique). Source : </translation>
    </message>
    <message>
        <source>NDI SDK 라이선스 (Vizrt NDI AB)</source>
        <translation>Licence du SDK NDI (Vizrt NDI AB)</translation>
    </message>
    <message>
        <source>NDI 입력: NDI 런타임(%1, 수정하지 않고 동봉, 실행할 때 불러옴)과 그 안의 제3자 구성 요소(아래 고지). NDI SDK 라이선스: </source>
        <translation>Entrées NDI : le moteur d&apos;exécution NDI (%1, fourni sans modification, chargé à l&apos;exécution) et les composants tiers qu&apos;il contient (mentions ci-dessous). Licence du SDK NDI : </translation>
    </message>
    <message>
        <source>운영체제 구성요소: 별도 라이선스 파일 없음</source>
        <translation>Composant du système d&apos;exploitation : pas de fichier de licence séparé</translation>
    </message>
    <message>
        <source>(라이선스 파일을 찾을 수 없음: %1)</source>
        <translation>(fichier de licence introuvable : %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ActivatorDialog</name>
    <message>
        <source>액티베이터 편집</source>
        <translation>Modifier l&apos;activateur</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>채널:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>노트:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>이벤트:</source>
        <translation>Événement :</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Entrée :</translation>
    </message>
    <message>
        <source>입력 번호에 액티베이터 지정</source>
        <translation>Attribuer l&apos;activateur au numéro d&apos;entrée</translation>
    </message>
    <message>
        <source>유형:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>사용하는 모든 장치</source>
        <translation>Tous les appareils utilisés</translation>
    </message>
    <message>
        <source>장치:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬)</source>
        <translation>Ce préréglage uniquement (local)</translation>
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
        <source>장치 없음</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르세요...</source>
        <translation>Appuyez sur une commande de l&apos;appareil...</translation>
    </message>
    <message>
        <source>MIDI 컨트롤이 아닙니다: %1</source>
        <translation>Pas une commande MIDI : %1</translation>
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
    <name>kelm::ui::AiCameraTab</name>
    <message>
        <source>방식</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>PTZ 따라가기는 입력 설정 &gt; PTZ의 장치를 움직입니다.</source>
        <translation>Le suivi PTZ déplace l&apos;appareil de Réglages de l&apos;entrée &gt; PTZ.</translation>
    </message>
    <message>
        <source>자동 (PTZ 장치가 있으면 PTZ)</source>
        <translation>Automatique (PTZ s&apos;il y a un appareil PTZ)</translation>
    </message>
    <message>
        <source>디지털 (잘라서 확대)</source>
        <translation>Numérique (recadrer et agrandir)</translation>
    </message>
    <message>
        <source>PTZ 따라가기</source>
        <translation>Suivi PTZ</translation>
    </message>
    <message>
        <source>구도</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>크기 맞춤: 오른쪽의 머리 높이와 눈높이에 맞춥니다 (여러 박스 레이아웃에서 인물 크기를 같게).</source>
        <translation>Ajuster la taille : suit la hauteur de tête et la ligne des yeux à droite (même taille de personne dans les mises en page à plusieurs cases).</translation>
    </message>
    <message>
        <source>클로즈업</source>
        <translation>Gros plan</translation>
    </message>
    <message>
        <source>바스트</source>
        <translation>Plan poitrine</translation>
    </message>
    <message>
        <source>미디엄</source>
        <translation>Plan moyen</translation>
    </message>
    <message>
        <source>전신</source>
        <translation>Plan en pied</translation>
    </message>
    <message>
        <source>크기 맞춤 (레이아웃)</source>
        <translation>Ajuster la taille (mise en page)</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>가장 큰 사람</source>
        <translation>Personne la plus grande</translation>
    </message>
    <message>
        <source>가운데 사람</source>
        <translation>Personne au centre</translation>
    </message>
    <message>
        <source>모두 함께</source>
        <translation>Tout le monde ensemble</translation>
    </message>
    <message>
        <source>방송 중(PGM)일 때</source>
        <translation>Pendant la diffusion (PGM)</translation>
    </message>
    <message>
        <source>출력에 나가는 동안의 규칙. 구도를 크게 바꾸는 일은 출력에 없을 때(미리보기 포함) 합니다.</source>
        <translation>Règle pendant la sortie. Les grands recadrages n&apos;ont lieu que hors sortie (aperçu compris).</translation>
    </message>
    <message>
        <source>움직이지 않음</source>
        <translation>Ne pas bouger</translation>
    </message>
    <message>
        <source>데드존 밖에서만 천천히</source>
        <translation>Lentement, seulement hors de la zone morte</translation>
    </message>
    <message>
        <source>헤드룸</source>
        <translation>Espace au-dessus de la tête</translation>
    </message>
    <message>
        <source>머리 위 여백 (화면 높이의 %)</source>
        <translation>Espace au-dessus de la tête (% de la hauteur de l&apos;image)</translation>
    </message>
    <message>
        <source>구도 기본값</source>
        <translation>Valeur par défaut du plan</translation>
    </message>
    <message>
        <source>리드룸</source>
        <translation>Espace de regard</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽에 더 두는 여백 (화면 너비의 %)</source>
        <translation>Espace supplémentaire du côté du regard (% de la largeur de l&apos;image)</translation>
    </message>
    <message>
        <source>데드존</source>
        <translation>Zone morte</translation>
    </message>
    <message>
        <source>인물이 이만큼 벗어나기 전에는 움직이지 않습니다 (떨림 방지).</source>
        <translation>Ne bouge pas avant que la personne s&apos;écarte d&apos;autant (anti-tremblement).</translation>
    </message>
    <message>
        <source>머리 높이</source>
        <translation>Hauteur de tête</translation>
    </message>
    <message>
        <source>정수리에서 턱까지의 높이 (화면 높이의 %)</source>
        <translation>Hauteur du sommet du crâne au menton (% de la hauteur de l&apos;image)</translation>
    </message>
    <message>
        <source>눈높이</source>
        <translation>Ligne des yeux</translation>
    </message>
    <message>
        <source>헤드룸으로</source>
        <translation>Selon l&apos;espace au-dessus</translation>
    </message>
    <message>
        <source>가로 위치</source>
        <translation>Position horizontale</translation>
    </message>
    <message>
        <source>시선 여백</source>
        <translation>Espace de regard</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽으로 남기는 여백 (화면 너비의 %). 레이아웃에서는 화면 가운데를 보는 사람만</source>
        <translation>Espace laissé du côté du regard (% de la largeur de l&apos;image). Dans les mises en page, seulement pour les personnes regardant vers le centre</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>%1초 뒤 다시 시작</source>
        <translation>Reprendre après %1 s</translation>
    </message>
    <message>
        <source>AI 카메라 사용</source>
        <translation>Utiliser la caméra IA</translation>
    </message>
    <message>
        <source>사람을 찾아 구도를 맞춥니다. PTZ 카메라는 카메라를 움직이고, 그 밖의 입력은 화면을 잘라 확대합니다.</source>
        <translation>Trouve les personnes et les cadre. Les caméras PTZ sont déplacées ; les autres entrées sont recadrées et agrandies.</translation>
    </message>
    <message>
        <source>자동 (화질 유지)</source>
        <translation>Automatique (garder la qualité)</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>최대 확대</source>
        <translation>Agrandissement maximal</translation>
    </message>
    <message>
        <source>디지털 확대의 한계. 자동은 원본 해상도까지만 확대합니다 (4K → 1080p는 2배, HD 원본은 1.5배).</source>
        <translation>Limite de l&apos;agrandissement numérique. Automatique n&apos;agrandit que jusqu&apos;à la résolution source (2× de 4K à 1080p, 1,5× pour une source HD).</translation>
    </message>
    <message>
        <source>반응 시간</source>
        <translation>Temps de réaction</translation>
    </message>
    <message>
        <source>새 구도로 옮겨 가는 데 걸리는 시간. 길수록 부드럽습니다.</source>
        <translation>Temps pour passer à un nouveau cadrage. Plus long est plus doux.</translation>
    </message>
    <message>
        <source>일시정지한 채로 두기</source>
        <translation>Rester en pause</translation>
    </message>
    <message>
        <source>수동 조작 뒤</source>
        <translation>Après une commande manuelle</translation>
    </message>
    <message>
        <source>PTZ를 직접 움직이거나 위치·자르기를 바꾸거나 PTZ 위치를 불러오면 AI가 그 입력에서 멈춥니다.</source>
        <translation>Déplacer la PTZ à la main, changer la position ou le recadrage ou rappeler une position PTZ met l&apos;IA en pause sur cette entrée.</translation>
    </message>
    <message>
        <source>이 입력 화면 기준.</source>
        <translation>Par rapport à l&apos;image de cette entrée.</translation>
    </message>
    <message>
        <source>AI 다시 시작</source>
        <translation>Reprendre l&apos;IA</translation>
    </message>
    <message>
        <source>일시정지한 AI 카메라를 다시 시작합니다.</source>
        <translation>Reprend la caméra IA en pause.</translation>
    </message>
    <message>
        <source>분석 속도 (모든 입력)</source>
        <translation>Cadence d&apos;analyse (toutes les entrées)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>GPU로 분석</source>
        <translation>Analyser sur le GPU</translation>
    </message>
    <message>
        <source>이 프로그램은 AI 분석을 CPU로만 합니다.</source>
        <translation>Ce programme effectue l&apos;analyse IA uniquement sur le CPU.</translation>
    </message>
    <message>
        <source>AI트랙 카테고리의 카메라 입력은 이 상자를 켜지 않아도 AI 카메라가 동작합니다.</source>
        <translation>Les entrées caméra de la catégorie Suivi IA utilisent la caméra IA même sans cette case.</translation>
    </message>
    <message>
        <source>이 입력은 AI 카메라를 쓸 수 없습니다 (카메라·영상·이미지·스트림·통화 입력에서 동작).</source>
        <translation>Cette entrée ne peut pas utiliser la caméra IA (elle fonctionne avec les entrées caméra, vidéo, image, flux et appel).</translation>
    </message>
    <message>
        <source>상태: 꺼짐</source>
        <translation>État : désactivé</translation>
    </message>
    <message>
        <source>AI 일시정지 (수동 조작: %1)</source>
        <translation>IA en pause (commande manuelle : %1)</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다</source>
        <translation>État : vision IA indisponible</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다 (%1)</source>
        <translation>État : vision IA indisponible (%1)</translation>
    </message>
    <message>
        <source>상태: 사람을 찾는 중</source>
        <translation>État : recherche de personnes</translation>
    </message>
    <message>
        <source>상태: 따라가는 중 (PTZ)</source>
        <translation>État : suivi (PTZ)</translation>
    </message>
    <message>
        <source>상태: 구도 맞추는 중 (디지털, %1배)</source>
        <translation>État : cadrage (numérique, %1×)</translation>
    </message>
    <message>
        <source>상태: 방송 중이라 움직이지 않음</source>
        <translation>État : à l&apos;antenne, immobile</translation>
    </message>
    <message>
        <source>상태: AI 비전을 준비하는 중…</source>
        <translation>État : préparation de la vision IA…</translation>
    </message>
    <message>
        <source> · 사람 %1명</source>
        <translation> · %1 personnes</translation>
    </message>
    <message>
        <source> · 방송 중</source>
        <translation> · à l&apos;antenne</translation>
    </message>
    <message>
        <source> · 확대 한계</source>
        <translation> · limite d&apos;agrandissement</translation>
    </message>
    <message>
        <source>분석: %1, 프레임당 %2 ms, 초당 %3회</source>
        <translation>Analyse : %1, %2 ms par image, %3 par seconde</translation>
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
    <name>kelm::ui::ControlSettingsPages</name>
    <message>
        <source>웹 탈리 조명</source>
        <translation>Voyants tally web</translation>
    </message>
    <message>
        <source>Wi-Fi로 연결한 휴대 전화·태블릿의 브라우저에서 아래 주소를 열면 즉석 탈리 조명이 됩니다.</source>
        <translation>Ouvrez l&apos;adresse ci-dessous dans le navigateur d&apos;un téléphone ou d&apos;une tablette en Wi-Fi : il devient aussitôt un voyant tally.</translation>
    </message>
    <message>
        <source>이 USB 탈리 조명은 아직 지원하지 않습니다 (장치 통신 규격 자료 없음).</source>
        <translation>Ce voyant tally USB n&apos;est pas encore pris en charge (pas de documentation du protocole).</translation>
    </message>
    <message>
        <source>Radio-Far 탈리 조명</source>
        <translation>Voyants tally Radio-Far</translation>
    </message>
    <message>
        <source>사용 (저장만 됨: 장치 통신 규격 자료 없음)</source>
        <translation>Activer (enregistré seulement : pas de documentation du protocole)</translation>
    </message>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Voyants tally Arduino</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Numéro de tally</translation>
    </message>
    <message>
        <source>미리보기 핀</source>
        <translation>Broche d&apos;aperçu</translation>
    </message>
    <message>
        <source>활성 핀</source>
        <translation>Broche active</translation>
    </message>
    <message>
        <source>미리보기·활성 핀 바꾸기</source>
        <translation>Échanger les broches d&apos;aperçu et actives</translation>
    </message>
    <message>
        <source>기본값으로 재설정</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>레거시 모드로 재설정</source>
        <translation>Rétablir le mode hérité</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(entrée manquante)</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르면 그 컨트롤을 쓰는 액티베이터 줄을 고릅니다</source>
        <translation>Appuyez sur une commande de l&apos;appareil pour sélectionner la ligne d&apos;activateur qui l&apos;utilise</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>장치 사용</source>
        <translation>Utiliser les appareils</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>액티베이터 내보내기</source>
        <translation>Exporter les activateurs</translation>
    </message>
    <message>
        <source>액티베이터 가져오기</source>
        <translation>Importer des activateurs</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>Appuyez...</translation>
    </message>
    <message>
        <source>액티베이터 장치</source>
        <translation>Appareils d&apos;activateur</translation>
    </message>
    <message>
        <source>MIDI 장치</source>
        <translation>Appareils MIDI</translation>
    </message>
    <message>
        <source>게임 컨트롤러(XInput) 단축키 사용</source>
        <translation>Utiliser les raccourcis de manette (XInput)</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>Activateurs</translation>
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
    <name>kelm::ui::DecodersSettingsPage</name>
    <message>
        <source>%1은 DirectShow 디코더를 쓰지 않습니다 (Windows·macOS 모두 FFmpeg). 값은 저장만 합니다.</source>
        <translation>%1 n&apos;utilise pas de décodeurs DirectShow (FFmpeg sous Windows comme sous macOS). La valeur est seulement enregistrée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;선호하는 디인터레이싱:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Désentrelacement préféré :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>카메라:</source>
        <translation>Caméra :</translation>
    </message>
    <message>
        <source>비디오 재생:</source>
        <translation>Lecture vidéo :</translation>
    </message>
    <message>
        <source>&lt;b&gt;FFMPEG:&lt;/b&gt;</source>
        <translation>&lt;b&gt;FFMPEG :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FFMPEG 디코더로 재생할 파일 형식 (예: *.mov, *.qt, *.mxf)</source>
        <translation>Types de fichiers lus avec le décodeur FFMPEG (ex. : *.mov, *.qt, *.mxf)</translation>
    </message>
    <message>
        <source>%1은 모든 비디오·오디오 파일을 FFmpeg로 디코드합니다. 목록은 저장만 합니다.</source>
        <translation>%1 décode tous les fichiers vidéo et audio avec FFmpeg. La liste est seulement enregistrée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;DirectShow:&lt;/b&gt;</source>
        <translation>&lt;b&gt;DirectShow :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>MPEG 2 비디오:</source>
        <translation>Vidéo MPEG 2 :</translation>
    </message>
    <message>
        <source>%1 디인터레이싱 사용</source>
        <translation>Utiliser le désentrelacement de %1</translation>
    </message>
    <message>
        <source>MPEG 오디오:</source>
        <translation>Audio MPEG :</translation>
    </message>
    <message>
        <source>x264 비디오:</source>
        <translation>Vidéo x264 :</translation>
    </message>
    <message>
        <source>차단 필터 목록</source>
        <translation>Liste des filtres bloqués</translation>
    </message>
    <message>
        <source>필터:</source>
        <translation>Filtres :</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Blend = 두 필드 섞기(빠른 움직임에 잔상), Discard = 첫 필드만(잔상 없음, 세로 해상도 절반). 프로그레시브 마스터 형식에서만 적용 (이 값은 저장만 합니다)</source>
        <translation>Blend = mélange des deux trames (traînées sur les mouvements rapides), Discard = première trame seule (sans traînée, demi-résolution verticale). S&apos;applique seulement avec un format maître progressif (cette valeur est seulement enregistrée)</translation>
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
    <message>
        <source>그래픽·오디오 경로에 끼어들어 렌더 시간 급증·깜빡임·프레임 드롭을 일으키는 것으로 알려진 프로그램을 찾습니다. 아무것도 바꾸지 않고 보고만 합니다.
그래픽 어댑터: %1</source>
        <translation>Recherche les programmes connus pour s&apos;insérer dans le chemin graphique ou audio et provoquer des pics de temps de rendu, du scintillement ou des images perdues. Signale seulement, sans rien modifier.
Carte graphique : %1</translation>
    </message>
    <message>
        <source>(알 수 없음)</source>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>프로세스</source>
        <translation>Processus</translation>
    </message>
    <message>
        <source>조치</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>배터리 전원</source>
        <translation>Alimentation sur batterie</translation>
    </message>
    <message>
        <source>전원 어댑터를 연결하세요 (배터리로는 GPU·CPU 성능이 제한됨)</source>
        <translation>Branchez l&apos;adaptateur secteur (sur batterie, les performances GPU et CPU sont limitées)</translation>
    </message>
    <message>
        <source>문제가 될 프로그램을 찾지 못했습니다.</source>
        <translation>Aucun programme problématique trouvé.</translation>
    </message>
    <message>
        <source>%1개 항목을 찾았습니다.</source>
        <translation>%1 élément(s) trouvé(s).</translation>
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
    <name>kelm::ui::ExternalSettingsPage</name>
    <message>
        <source>외부</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>외부 %1</source>
        <translation>Externe %1</translation>
    </message>
    <message>
        <source>가상 출력 장치 / 스트리밍</source>
        <translation>Périphérique de sortie virtuel / diffusion</translation>
    </message>
    <message>
        <source>외부 렌더러</source>
        <translation>Moteur de rendu externe</translation>
    </message>
    <message>
        <source>이 프로그램에서는 외부 렌더러(SDI/HDMI 카드)를 쓸 수 없습니다</source>
        <translation>Ce programme ne peut pas utiliser de moteur de rendu externe (carte SDI/HDMI)</translation>
    </message>
    <message>
        <source>스트리밍 설정 사용</source>
        <translation>Utiliser les réglages de diffusion</translation>
    </message>
    <message>
        <source>디스플레이 설정 사용</source>
        <translation>Utiliser les réglages d&apos;affichage</translation>
    </message>
    <message>
        <source>프레임 속도 :</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source>출력 크기 :</source>
        <translation>Taille de sortie :</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>장치 :</source>
        <translation>Périphérique :</translation>
    </message>
    <message>
        <source>포트 :</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>오디오 장치 :</source>
        <translation>Périphérique audio :</translation>
    </message>
    <message>
        <source>오디오 채널 :</source>
        <translation>Canal audio :</translation>
    </message>
    <message>
        <source>알파 채널 :</source>
        <translation>Canal alpha :</translation>
    </message>
    <message>
        <source>오디오 지연 :</source>
        <translation>Retard audio :</translation>
    </message>
    <message>
        <source>가상 출력 장치: 외부 %1 화면과 오디오 채널의 소리를 공유 메모리 &quot;%2&quot;로 내보냅니다(드라이버 설치 없음). 외부 렌더러(SDI/HDMI 카드)는 이 프로그램에서 지원하지 않으므로 장치 목록이 비어 있습니다.</source>
        <translation>Périphérique de sortie virtuel : envoie l&apos;image d&apos;Externe %1 et le son du canal audio dans la mémoire partagée « %2 » (aucun pilote à installer). Ce programme ne prend pas en charge les moteurs de rendu externes (cartes SDI/HDMI), la liste des périphériques est donc vide.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FileAssociationBox</name>
    <message>
        <source>이 PC에서 .vask 파일을 VASK로 열기</source>
        <translation>Ouvrir les fichiers .vask avec VASK sur cet ordinateur</translation>
    </message>
    <message>
        <source>이 사용자에게만 등록합니다. 설치하지 않은 이 복사본이 .vask 파일을 엽니다.</source>
        <translation>Enregistre pour cet utilisateur seulement. Cette copie non installée ouvrira les fichiers .vask.</translation>
    </message>
    <message>
        <source>연결 해제</source>
        <translation>Supprimer l&apos;association</translation>
    </message>
    <message>
        <source>이 PC에서 .vask 파일은 이 VASK(%1)로 열립니다.</source>
        <translation>Sur cet ordinateur, les fichiers .vask s&apos;ouvrent avec ce VASK (%1).</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본이라 .vask 파일이 아직 VASK와 연결되어 있지 않습니다. 설치한 VASK는 설치 프로그램이 연결합니다.</source>
        <translation>Cette copie n&apos;est pas installée : les fichiers .vask ne sont pas encore associés à VASK. Pour un VASK installé, le programme d&apos;installation crée l&apos;association.</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본입니다. 지금 .vask 파일은 다른 곳의 프로그램으로 열립니다: %1</source>
        <translation>Cette copie n&apos;est pas installée. Les fichiers .vask s&apos;ouvrent actuellement avec un programme situé ailleurs : %1</translation>
    </message>
    <message>
        <source>파일 관리자에서 .vask 파일을 다른 앱으로 항상 열도록 골라 두었습니다. 파일을 오른쪽 클릭 &gt; 다른 프로그램으로 열기에서 VASK를 고르세요.</source>
        <translation>Le gestionnaire de fichiers ouvre toujours les fichiers .vask avec une autre application. Clic droit sur un fichier &gt; Ouvrir avec, puis choisissez VASK.</translation>
    </message>
    <message>
        <source>VASK 프리셋</source>
        <translation>Préréglage VASK</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>Association de fichiers</translation>
    </message>
    <message>
        <source>.vask 파일을 연결하지 못했습니다: %1</source>
        <translation>Impossible d&apos;associer les fichiers .vask : %1</translation>
    </message>
    <message>
        <source>.vask 파일 연결을 해제하지 못했습니다: %1</source>
        <translation>Impossible de supprimer l&apos;association des fichiers .vask : %1</translation>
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
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>%1 (미구현)</source>
        <translation>%1 (non disponible)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicPicker</name>
    <message>
        <source>테마 색</source>
        <translation>Couleurs du thème</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>Couleur principale...</translation>
    </message>
    <message>
        <source>바탕의 색: 그래픽의 어두운 면과 중간 톤이 이 색에서 나옵니다.</source>
        <translation>Couleur de fond : les zones sombres et les tons moyens du graphisme viennent de cette couleur.</translation>
    </message>
    <message>
        <source>보조 색...</source>
        <translation>Couleur secondaire...</translation>
    </message>
    <message>
        <source>강조색: 빛, 선, 두 번째 팀·출연자 쪽에 쓰입니다.</source>
        <translation>Couleur d&apos;accent : pour les lumières, les lignes et le côté de la deuxième équipe ou de l&apos;invité.</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>그래픽 %1개 모두</source>
        <translation>Les %1 graphismes</translation>
    </message>
    <message>
        <source>%1: 그래픽 %2개</source>
        <translation>%1 : %2 graphismes</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>Couleur secondaire</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>Couleur principale</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicTab</name>
    <message>
        <source>보조 색...</source>
        <translation>Couleur secondaire...</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>Couleur principale...</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>Couleur secondaire</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>Couleur principale</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>Couleurs du thème</translation>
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
    <name>kelm::ui::LayersTab</name>
    <message>
        <source>템플릿: 누르면 레이어 10개 모두의 배치가 바뀝니다. 템플릿에 없는 레이어는 전체 화면으로 돌아가고, 자르기·회전·테두리·숨김은 풀립니다 (입력은 그대로)</source>
        <translation>Modèles : un clic change la disposition des 10 calques. Les calques absents du modèle reviennent en plein écran ; recadrage, rotation, bordure et masquage sont annulés (les entrées restent)</translation>
    </message>
    <message>
        <source>끌어서 다른 번호에 놓으면 레이어 순서가 바뀝니다</source>
        <translation>Faites glisser sur un autre numéro pour changer l&apos;ordre des calques</translation>
    </message>
    <message>
        <source>레이어 보이기 / 숨기기 (설정은 유지)</source>
        <translation>Afficher / masquer le calque (réglages conservés)</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>위치 탭에서 이 레이어의 위치·자르기·테두리 편집</source>
        <translation>Modifier la position, le recadrage et la bordure de ce calque dans l&apos;onglet Position</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일에서 불러옵니다</source>
        <translation>Charger depuis un fichier la position, la bordure et le recadrage des 10 calques</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일로 저장합니다</source>
        <translation>Enregistrer dans un fichier la position, la bordure et le recadrage des 10 calques</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>지금 배치를 템플릿 목록에 추가합니다</source>
        <translation>Ajouter la disposition actuelle à la liste des modèles</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>고른 사용자 템플릿을 지웁니다 (기본 템플릿은 지울 수 없음)</source>
        <translation>Supprimer le modèle utilisateur choisi (les modèles intégrés ne peuvent pas être supprimés)</translation>
    </message>
    <message>
        <source>폭</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>레이어를 고르세요</source>
        <translation>Choisissez un calque</translation>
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
        <source>템플릿 추가</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>내 템플릿</source>
        <translation>Mes modèles</translation>
    </message>
    <message>
        <source>레이어 위치 내보내기</source>
        <translation>Exporter les positions des calques</translation>
    </message>
    <message>
        <source>레이어 위치 (*.json)</source>
        <translation>Positions des calques (*.json)</translation>
    </message>
    <message>
        <source>레이어 위치 가져오기</source>
        <translation>Importer les positions des calques</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutEditor</name>
    <message>
        <source>위에서 프리셋을 고르면 이 입력의 레이어가 뉴스 화면 구성이 됩니다.</source>
        <translation>Choisissez un préréglage ci-dessus et les calques de cette entrée deviennent une mise en page d’info.</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>입력 (상자에 끌어 놓기)</source>
        <translation>Entrées (à glisser sur une case)</translation>
    </message>
    <message>
        <source>상자를 누르면 오른쪽에서 고칩니다. 입력 목록이나 입력 타일을 상자에 끌어 놓으면 그 상자에 들어갑니다.</source>
        <translation>Cliquez sur une case pour la modifier à droite. Glissez une entrée de la liste ou une tuile d’entrée sur une case pour l’y placer.</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>이 상자의 이름표</source>
        <translation>Bandeau de nom de cette case</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>Visage</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>초점</source>
        <translation>Point focal</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>상자를 고르세요</source>
        <translation>Choisissez une case</translation>
    </message>
    <message>
        <source>자료</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>원격</source>
        <translation>À distance</translation>
    </message>
    <message>
        <source>사람</source>
        <comment>layout box role</comment>
        <translation>Personne</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>Case %1 · %2</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>입력의 출연자 (기본)</source>
        <translation>Intervenants de l’entrée (par défaut)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutLayersPanel</name>
    <message>
        <source>눌러서 뉴스 화면 구성 옵션을 접거나 펼칩니다</source>
        <translation>Cliquez pour replier ou déplier les options de mise en page d’info</translation>
    </message>
    <message>
        <source>상자·인물 편집...</source>
        <translation>Modifier cases et personnes...</translation>
    </message>
    <message>
        <source>상자에 입력을 끌어 놓고, 상자마다 인물·이름표·초점을 고르는 화면 구성 편집 창</source>
        <translation>La fenêtre de mise en page : glissez des entrées sur les cases et choisissez pour chaque case la personne, le bandeau de nom et le point focal</translation>
    </message>
    <message>
        <source>해제</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>뉴스 화면 구성을 끕니다. 레이어의 입력과 위치는 그대로 남습니다.</source>
        <translation>Désactive la mise en page d’info. Les calques gardent leurs entrées et leurs positions.</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 옵션 · %1</source>
        <translation>Options de mise en page d’info · %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutOptions</name>
    <message>
        <source>그래픽</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>Flou (image du document)</translation>
    </message>
    <message>
        <source>스튜디오 (입력)</source>
        <translation>Studio (entrée)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>Uni (couleur des interstices)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>자동 (여럿 계속, 한 명 8초)</source>
        <translation>Automatique (plusieurs : toujours, une : 8 s)</translation>
    </message>
    <message>
        <source>계속</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>8초만</source>
        <translation>8 secondes seulement</translation>
    </message>
    <message>
        <source>MCU (기본)</source>
        <translation>MCU (par défaut)</translation>
    </message>
    <message>
        <source>MS (넓게)</source>
        <translation>MS (plus large)</translation>
    </message>
    <message>
        <source>CU (가깝게)</source>
        <translation>CU (plus serré)</translation>
    </message>
    <message>
        <source>색 고르기...</source>
        <translation>Choisir la couleur...</translation>
    </message>
    <message>
        <source>테마 색으로</source>
        <translation>Utiliser la couleur du thème</translation>
    </message>
    <message>
        <source>상자 모양은 위 템플릿 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>La forme des cases se choisit dans les groupes de la liste de modèles ci-dessus (plein cadre · cartes · marges haut et bas · standard / haute)</translation>
    </message>
    <message>
        <source>상자 모양은 프리셋 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>La forme des cases se choisit dans les groupes de la liste de préréglages (plein cadre · cartes · marges haut et bas · standard / haute)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>위아래 여백은 상자 두 개면 2 px, 셋·넷이면 4 px로 정해져 있습니다</source>
        <translation>Avec les marges haut et bas, l’interstice est fixe : 2 px pour deux cases, 4 px pour trois ou quatre</translation>
    </message>
    <message>
        <source>이름표 보이기</source>
        <translation>Afficher les bandeaux de nom</translation>
    </message>
    <message>
        <source>틈에 구분선</source>
        <translation>Lignes de séparation dans les interstices</translation>
    </message>
    <message>
        <source>미리보기에 인물 크기 안내선</source>
        <translation>Repères de taille des personnes sur l’aperçu</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>스튜디오 입력</source>
        <translation>Entrée studio</translation>
    </message>
    <message>
        <source>상자 모양</source>
        <translation>Forme des cases</translation>
    </message>
    <message>
        <source>틈</source>
        <translation>Interstice</translation>
    </message>
    <message>
        <source>이름표 규칙</source>
        <translation>Règle des bandeaux de nom</translation>
    </message>
    <message>
        <source>인물 크기</source>
        <translation>Cadrage des personnes</translation>
    </message>
    <message>
        <source>전환 시간</source>
        <translation>Durée de transition</translation>
    </message>
    <message>
        <source>화면 구성 배경 색</source>
        <translation>Couleur de fond de la mise en page</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>Couleur du thème</translation>
    </message>
    <message>
        <source>그래픽 · 단색 배경의 색: %1</source>
        <translation>Couleur du fond graphique ou uni : %1</translation>
    </message>
    <message>
        <source>색은 그래픽 · 단색 배경에만 있습니다</source>
        <translation>Seuls les fonds graphiques et unis ont une couleur</translation>
    </message>
    <message>
        <source>%1 px (고정)</source>
        <translation>%1 px (fixe)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutWindow</name>
    <message>
        <source>화면 구성 - %1</source>
        <translation>Mise en page - %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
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
    <name>kelm::ui::MaterialBar</name>
    <message>
        <source>이전 자료 (LayoutMaterialPrev)</source>
        <translation>Média précédent (LayoutMaterialPrev)</translation>
    </message>
    <message>
        <source>다음 자료 (LayoutMaterialNext)</source>
        <translation>Média suivant (LayoutMaterialNext)</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>Liste des médias...</translation>
    </message>
    <message>
        <source>상자의 자료 목록 창: 순서 바꾸기, 파일·입력 추가, 빼기</source>
        <translation>Fenêtre de la liste des médias du cadre : réordonner, ajouter des fichiers et des entrées, retirer</translation>
    </message>
    <message>
        <source>자료 목록을 넘길 상자: %1</source>
        <translation>Cadre dont la liste de médias défile : %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialListWindow</name>
    <message>
        <source>자료 목록 - %1</source>
        <translation>Liste des médias - %1</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ Précédent</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Suivant ▶</translation>
    </message>
    <message>
        <source>끌어서 순서를 바꿉니다. 탐색기의 이미지·영상이나 입력 타일을 놓으면 끝에 더해집니다. 두 번 누르면 상자에 보입니다.</source>
        <translation>Faites glisser pour réordonner. Les images et vidéos du gestionnaire de fichiers ou les vignettes d’entrée déposées ici s’ajoutent à la fin. Double-cliquez pour l’afficher dans le cadre.</translation>
    </message>
    <message>
        <source>파일 추가...</source>
        <translation>Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>입력 추가</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>빼기</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>바뀌는 시간</source>
        <translation>Durée du changement</translation>
    </message>
    <message>
        <source>PGM 화면에 놓으면 물어보고 넣기 (끄면 PGM에는 놓을 수 없음, 기본)</source>
        <translation>Demander avant de placer un dépôt sur l’image PGM (désactivé : rien ne peut être déposé sur PGM, par défaut)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>자료 파일 추가</source>
        <translation>Ajouter des fichiers de média</translation>
    </message>
    <message>
        <source>이미지·영상 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</source>
        <translation>Images et vidéos (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</translation>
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
    <name>kelm::ui::MultiViewLayoutDialog</name>
    <message>
        <source>레이아웃 사용자 정의 - 멀티뷰 %1</source>
        <translation>Personnaliser la disposition - Multivue %1</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>En dessous</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Au-dessus</translation>
    </message>
    <message>
        <source>제목 위치</source>
        <translation>Position des titres</translation>
    </message>
    <message>
        <source>고정 문구 (Preview / Output)</source>
        <translation>Texte fixe (Preview / Output)</translation>
    </message>
    <message>
        <source>입력 이름</source>
        <translation>Nom de l&apos;entrée</translation>
    </message>
    <message>
        <source>Preview / Output 제목</source>
        <translation>Titres Preview / Output</translation>
    </message>
    <message>
        <source>Output 오디오 미터 (Master)</source>
        <translation>Vumètre audio d&apos;Output (Master)</translation>
    </message>
    <message>
        <source>입력만 표시</source>
        <translation>Afficher uniquement les entrées</translation>
    </message>
    <message>
        <source>클릭으로 입력 선택</source>
        <translation>Sélectionner l&apos;entrée par clic</translation>
    </message>
    <message>
        <source>자동 (번호 순)</source>
        <translation>Automatique (par numéro)</translation>
    </message>
    <message>
        <source>칸 %1</source>
        <translation>Case %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutSection</name>
    <message>
        <source>멀티뷰 %1</source>
        <translation>Multivue %1</translation>
    </message>
    <message>
        <source>레이아웃 사용자 정의</source>
        <translation>Personnaliser la disposition</translation>
    </message>
    <message>
        <source>레거시</source>
        <translation>Ancien</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiInputDialog</name>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Mode faible bande passante</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Reçoit le flux basse résolution (proxy) de l&apos;émetteur. Réduit fortement la bande passante.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>Recevoir le son</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>Faible latence</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>Réduit le tampon audio de 100 ms à 40 ms. À activer seulement sur un réseau stable.</translation>
    </message>
    <message>
        <source>영상: %1x%2, %3 fps (받는 중 %4 fps), %5</source>
        <translation>Vidéo : %1x%2, %3 i/s (reçu %4 i/s), %5</translation>
    </message>
    <message>
        <source>받은 프레임 %1, 건너뜀 %2, 놓침 %3</source>
        <translation>Images reçues %1, sautées %2, manquées %3</translation>
    </message>
    <message>
        <source>소리: %1채널, %2 Hz</source>
        <translation>Son : %1 canaux, %2 Hz</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>탈리: %1</source>
        <translation>Tally : %1</translation>
    </message>
    <message>
        <source>다시 연결 %1번</source>
        <translation>Reconnecté %1 fois</translation>
    </message>
    <message>
        <source>NDI® 입력 설정 - %1</source>
        <translation>Réglages de l&apos;entrée NDI® - %1</translation>
    </message>
    <message>
        <source>네트워크에서 찾은 NDI 소스, 또는 이름(&quot;컴퓨터 (소스)&quot;)이나 보내는 쪽 주소(192.168.0.20:5961)</source>
        <translation>Une source NDI trouvée sur le réseau, ou un nom (« ORDINATEUR (Source) ») ou l&apos;adresse de l&apos;émetteur (192.168.0.20:5961)</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>소스:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>상태:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>옵션을 바꾸면 이 입력이 소스에 다시 연결합니다 (잠깐 끊김).</source>
        <translation>Modifier une option reconnecte cette entrée à sa source (brève coupure).</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI® : </translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>소스를 바꿀 수 없습니다: 이름(&quot;컴퓨터 (소스)&quot;)이나 주소(호스트:포트)를 적으세요.</source>
        <translation>Impossible de changer la source : saisissez un nom (« ORDINATEUR (Source) ») ou une adresse (hôte:port).</translation>
    </message>
    <message>
        <source>이 입력은 더 이상 NDI 입력이 아닙니다.</source>
        <translation>Cette entrée n&apos;est plus une entrée NDI.</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® indisponible : %1</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>소스를 찾을 수 없음</source>
        <translation>Source introuvable</translation>
    </message>
    <message>
        <source>받는 중</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>NDI® 설정...</source>
        <translation>Réglages NDI®...</translation>
    </message>
    <message>
        <source>이 입력이 받는 NDI® 소스와 받기 옵션은 NDI® 설정 창에서 바꿉니다.</source>
        <translation>La source NDI® reçue par cette entrée et ses options de réception se changent dans la fenêtre Réglages NDI®.</translation>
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
    <name>kelm::ui::NewsSourceTab</name>
    <message>
        <source>화면에 나가는 낱말은 한국어 그대로입니다 (뉴스 그래픽의 방송 언어).</source>
        <translation>Les mots à l&apos;antenne restent en coréen (langue de diffusion des graphismes d&apos;actualité).</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>예: 한빛시청 (16자까지)</source>
        <translation>ex. : mairie de Hanbit (16 caractères max.)</translation>
    </message>
    <message>
        <source>제공처</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>상대 날짜는 방송일(뉴스 그래픽 창)을 기준으로 셉니다.</source>
        <translation>Les dates relatives se comptent depuis la date de diffusion (fenêtre graphismes d&apos;actualité).</translation>
    </message>
    <message>
        <source>절대 (2025. 3.)</source>
        <translation>Absolue (2025. 3.)</translation>
    </message>
    <message>
        <source>상대 (지난해 3월)</source>
        <translation>Relative (mars de l&apos;an dernier)</translation>
    </message>
    <message>
        <source>숨김</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>직접 입력</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>원문에 이름이 있으면 적습니다 (저작권법 제37조②).</source>
        <translation>Indiquez le nom si l&apos;original en donne un (loi sur le droit d&apos;auteur, art. 37 al. 2).</translation>
    </message>
    <message>
        <source>기자·작성자</source>
        <translation>Journaliste / auteur</translation>
    </message>
    <message>
        <source>기록용입니다. 화면에는 나가지 않습니다.</source>
        <translation>Pour archive uniquement ; jamais à l&apos;antenne.</translation>
    </message>
    <message>
        <source>URL (기록용)</source>
        <translation>URL (archive)</translation>
    </message>
    <message>
        <source>자동 (종류가 있으면)</source>
        <translation>Automatique (si un type est défini)</translation>
    </message>
    <message>
        <source>항상 표시</source>
        <translation>Toujours afficher</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>Affichage de la source</translation>
    </message>
    <message>
        <source>날짜는 YYYY-MM-DD, YYYY-MM 또는 YYYY로 적습니다.</source>
        <translation>Saisissez la date sous la forme AAAA-MM-JJ, AAAA-MM ou AAAA.</translation>
    </message>
    <message>
        <source>AI 생성 표시 숨기기</source>
        <translation>Masquer la mention IA</translation>
    </message>
    <message>
        <source>AI로 만든 그림이라는 표시를 화면에서 숨길까요? 시청자에게 AI 생성임을 알리는 표시입니다.</source>
        <translation>Masquer la mention indiquant que l&apos;image a été créée par IA ? Elle informe les téléspectateurs.</translation>
    </message>
    <message>
        <source>(화면에 출처 표시 없음)</source>
        <translation>(aucune source à l&apos;antenne)</translation>
    </message>
    <message>
        <source>화면에 나가는 글: %1</source>
        <translation>À l&apos;antenne : %1</translation>
    </message>
    <message>
        <source>출처가 없습니다: 이 영상을 송출하면 상태 줄에 경고가 뜹니다.</source>
        <translation>Pas de source : diffuser cette vidéo affiche un avertissement dans la barre d&apos;état.</translation>
    </message>
    <message>
        <source>AI 생성 표시를 숨겼습니다 (운영자 확인).</source>
        <translation>Mention IA masquée (confirmée par l&apos;opérateur).</translation>
    </message>
    <message>
        <source>AI 생성 표시는 늘 보입니다. 숨기려면 확인을 거칩니다.</source>
        <translation>La mention IA est toujours affichée ; la masquer demande une confirmation.</translation>
    </message>
    <message>
        <source>가림 (얼굴·이름표·차량 번호)</source>
        <translation>Masques (visages, badges, plaques)</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>모자이크</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>흐림 (가우시안)</source>
        <translation>Flou (gaussien)</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>Couleur unie</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>모자이크 블록 / 흐림 반경 (1080줄 원본 기준). 기본: 모자이크 28, 흐림 24</source>
        <translation>Bloc de mosaïque / rayon de flou (image de 1080 lignes). Par défaut : mosaïque 28, flou 24</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>세기</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>예: 얼굴</source>
        <translation>ex. : visage</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>아래 미리보기에서 끌어서 그립니다: 빈 곳은 새 사각형, 안쪽은 옮기기, Shift는 크기. 가림은 입력을 따라 모든 화면 구성·오버레이·출력에 나갑니다.</source>
        <translation>Faites glisser sur l&apos;aperçu ci-dessous : sur une zone vide pour un nouveau rectangle, dans un masque pour le déplacer, avec Maj pour le redimensionner. Les masques suivent l&apos;entrée dans chaque composition, incrustation et sortie.</translation>
    </message>
    <message>
        <source>흐림</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>%1. %2 · %3</source>
        <translation>%1. %2 · %3</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>désactivé</translation>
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
    <name>kelm::ui::OutputNetDialog</name>
    <message>
        <source>출력 설정 - Output %1</source>
        <translation>Réglages de sortie - Output %1</translation>
    </message>
    <message>
        <source>20 dB 증폭</source>
        <translation>Gain de 20 dB</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>Canal audio</translation>
    </message>
    <message>
        <source>알파 채널</source>
        <translation>Canal alpha</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>OMT 설정</source>
        <translation>Réglages OMT</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>SRT 설정</source>
        <translation>Réglages SRT</translation>
    </message>
    <message>
        <source>SRT 사용</source>
        <translation>Utiliser SRT</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>호스트 이름</source>
        <translation>Nom d&apos;hôte</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>지연 (ms)</source>
        <translation>Latence (ms)</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>Longueur de clé</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>ID de flux</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Utiliser l&apos;encodeur matériel</translation>
    </message>
    <message>
        <source>저전력 인코더 사용</source>
        <translation>Utiliser l&apos;encodeur basse consommation</translation>
    </message>
    <message>
        <source>일부 Intel 그래픽의 저전력 인코더(VDENC). 이 설정은 저장만 됩니다</source>
        <translation>L&apos;encodeur basse consommation (VDENC) de certaines puces graphiques Intel. Ce réglage est seulement enregistré</translation>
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
    <name>kelm::ui::OutputsSettingsPage</name>
    <message>
        <source>모두 켬 ▾</source>
        <translation>Tout activé ▾</translation>
    </message>
    <message>
        <source>모두 끔 ▾</source>
        <translation>Tout désactivé ▾</translation>
    </message>
    <message>
        <source>일부 켬 ▾</source>
        <translation>Partiellement activé ▾</translation>
    </message>
    <message>
        <source>이 프로그램에는 NDI 송출 기능이 없습니다</source>
        <translation>Ce programme ne peut pas émettre en NDI</translation>
    </message>
    <message>
        <source>이 프로그램에는 OMT 송출 기능이 없습니다</source>
        <translation>Ce programme ne peut pas émettre en OMT</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Incrustations</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Output 1은 Program(메인 믹스)입니다</source>
        <translation>Output 1 est le Program (mixage principal)</translation>
    </message>
    <message>
        <source>SRT 출력 켜기/끄기 (⚙에서 설정)</source>
        <translation>Sortie SRT activée/désactivée (réglage sous ⚙)</translation>
    </message>
    <message>
        <source>출력 설정</source>
        <translation>Réglages de sortie</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>전체 화면 2를 띄울 디스플레이. 없음이면 전체 화면을 켜도 2는 나타나지 않습니다</source>
        <translation>L&apos;écran du plein écran 2. Avec Aucun, le plein écran 2 n&apos;apparaît pas même quand le plein écran est activé</translation>
    </message>
    <message>
        <source>녹화 / 송출 / 외부 출력</source>
        <translation>Enregistrement / diffusion / sortie externe</translation>
    </message>
    <message>
        <source>외부 출력 %1</source>
        <translation>Sortie externe %1</translation>
    </message>
    <message>
        <source>추가 출력</source>
        <translation>Sorties supplémentaires</translation>
    </message>
    <message>
        <source>멀티뷰 레이아웃</source>
        <translation>Disposition multivue</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>Incrustation %1</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>Stinger %1</translation>
    </message>
    <message>
        <source>모두 켜기</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>Tout désactiver</translation>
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
    <name>kelm::ui::PerformanceSettingsPage</name>
    <message>
        <source>사용 중: (렌더러 정보 없음)</source>
        <translation>Utilisé : (aucune information sur le moteur de rendu)</translation>
    </message>
    <message>
        <source>그래픽 어댑터 안내</source>
        <translation>À propos de la carte graphique</translation>
    </message>
    <message>
        <source>그래픽 어댑터:</source>
        <translation>Carte graphique :</translation>
    </message>
    <message>
        <source>낮은 지연 캡처</source>
        <translation>Capture à faible latence</translation>
    </message>
    <message>
        <source>카메라 입력 지연을 약 1프레임 줄이지만 GPU 부하가 크게 늘어납니다 (저장만: VASK 카메라 경로는 이미 최소 버퍼)</source>
        <translation>Réduit d&apos;environ 1 image la latence des entrées caméra, mais augmente fortement la charge GPU (seulement enregistré : le chemin caméra de VASK utilise déjà un tampon minimal)</translation>
    </message>
    <message>
        <source>높은 입력 성능 모드</source>
        <translation>Mode hautes performances des entrées</translation>
    </message>
    <message>
        <source>카메라가 8대를 넘고 입력이 많을 때 (저장만)</source>
        <translation>Pour plus de 8 caméras et de nombreuses entrées (seulement enregistré)</translation>
    </message>
    <message>
        <source>3GB 이상 메모리 그래픽 카드 전용</source>
        <translation>Uniquement pour les cartes graphiques de 3 Go de mémoire ou plus</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 때 미리보기 썸네일 표시</source>
        <translation>Afficher des vignettes d&apos;aperçu lors de la recherche de sources NDI</translation>
    </message>
    <message>
        <source>입력 추가 › NDI / OMT의 NDI® 목록에 소스마다 작은 그림을 보여 줍니다 (소스마다 낮은 대역폭으로 한 장)</source>
        <translation>Affiche une petite image pour chaque source dans la liste NDI® de Ajouter une entrée › NDI / OMT (une image basse bande passante par source)</translation>
    </message>
    <message>
        <source>다른 서브넷에 있어 저절로 보이지 않는 컴퓨터의 IP 주소 (쉼표로 구분). 그 컴퓨터의 NDI 소스도 목록에 나옵니다.</source>
        <translation>Adresses IP des ordinateurs d&apos;autres sous-réseaux non détectés automatiquement (séparées par des virgules). Leurs sources NDI apparaissent alors aussi dans la liste.</translation>
    </message>
    <message>
        <source>NDI 소스를 더 찾을 주소:</source>
        <translation>Adresses supplémentaires pour la recherche NDI :</translation>
    </message>
    <message>
        <source>NDI 그룹을 나눈 네트워크에서 찾을 그룹 (쉼표로 구분, 비우면 기본 그룹).</source>
        <translation>Groupes à rechercher sur les réseaux divisés en groupes NDI (séparés par des virgules ; vide = groupe par défaut).</translation>
    </message>
    <message>
        <source>NDI 그룹:</source>
        <translation>Groupes NDI :</translation>
    </message>
    <message>
        <source>%1 실행 중 Windows 업데이트 끄기</source>
        <translation>Désactiver Windows Update pendant l&apos;exécution de %1</translation>
    </message>
    <message>
        <source>저장만: Windows 업데이트 서비스를 바꾸려면 관리자 권한이 필요해 %1은 시스템 설정을 바꾸지 않습니다</source>
        <translation>Seulement enregistré : modifier le service Windows Update nécessite des droits d&apos;administrateur, %1 ne change donc pas les réglages du système</translation>
    </message>
    <message>
        <source>GPU / CPU 경고 표시</source>
        <translation>Afficher les alertes GPU / CPU</translation>
    </message>
    <message>
        <source>렌더 시간이 30 ms 또는 전체 CPU가 75 %를 5초 넘게 넘으면 상태 표시줄에 빨간 경고</source>
        <translation>Alerte rouge dans la barre d&apos;état quand le temps de rendu dépasse 30 ms ou le CPU total 75 % pendant plus de 5 secondes</translation>
    </message>
    <message>
        <source>상태 표시줄에 네트워크 표시</source>
        <translation>Afficher le réseau dans la barre d&apos;état</translation>
    </message>
    <message>
        <source>유선 LAN·Wi-Fi·모바일 연결마다 상태(빠진 케이블은 회색)와 받기/보내기 속도를 상태 표시줄 오른쪽에 표시. 클릭하면 연결별 그래프와 지연을 보는 네트워크 상태 창</source>
        <translation>Affiche à droite de la barre d&apos;état l&apos;état (câble débranché en gris) et le débit de réception/envoi de chaque connexion filaire, Wi-Fi et mobile. Un clic ouvre la fenêtre d&apos;état du réseau avec graphiques et latence par connexion</translation>
    </message>
    <message>
        <source>Preview·Output·전체 화면 표시 방식 (녹화·송출에는 영향 없음; 저장만)</source>
        <translation>Mode d&apos;affichage de Preview, Output et du plein écran (sans effet sur l&apos;enregistrement ni la diffusion ; seulement enregistré)</translation>
    </message>
    <message>
        <source>표시 방법:</source>
        <translation>Mode d&apos;affichage :</translation>
    </message>
    <message>
        <source>마스터 시계와 외부 장비 시계의 차이 보정 (시계가 느리면 +, 빠르면 −; 저장만)</source>
        <translation>Corrige l&apos;écart entre l&apos;horloge maître et celle des appareils externes (+ si l&apos;horloge retarde, − si elle avance ; seulement enregistré)</translation>
    </message>
    <message>
        <source>ms (1시간당)</source>
        <translation>ms (par heure)</translation>
    </message>
    <message>
        <source>시계 조정:</source>
        <translation>Réglage de l&apos;horloge :</translation>
    </message>
    <message>
        <source>렌더 그래픽 어댑터:</source>
        <translation>Carte graphique de rendu :</translation>
    </message>
    <message>
        <source>출력 형식:</source>
        <translation>Format de sortie :</translation>
    </message>
    <message>
        <source>비디오 렌더러:</source>
        <translation>Moteur de rendu vidéo :</translation>
    </message>
    <message>
        <source>미리보기 프레임 건너뛰기:</source>
        <translation>Images d&apos;aperçu ignorées :</translation>
    </message>
    <message>
        <source>%1 프로세스의 우선 순위 (확인을 누르면 바로 적용)</source>
        <translation>Priorité du processus %1 (appliquée dès que vous cliquez sur OK)</translation>
    </message>
    <message>
        <source>응용 프로그램 우선 순위:</source>
        <translation>Priorité de l&apos;application :</translation>
    </message>
    <message>
        <source>YUV 입력의 16-235를 0-255로 자동 변환 (사용 중)</source>
        <translation>Convertir automatiquement le 16-235 des entrées YUV en 0-255 (utilisé)</translation>
    </message>
    <message>
        <source>입력 창에서 효과 끄기</source>
        <translation>Désactiver les effets dans les fenêtres d&apos;entrée</translation>
    </message>
    <message>
        <source>FlipEx (전체 화면)</source>
        <translation>FlipEx (plein écran)</translation>
    </message>
    <message>
        <source>FlipEx (미리보기)</source>
        <translation>FlipEx (aperçu)</translation>
    </message>
    <message>
        <source>출력을 화면 주사율에 맞춤</source>
        <translation>Caler la sortie sur la fréquence de l&apos;écran</translation>
    </message>
    <message>
        <source>GT 표면 잠금</source>
        <translation>Verrouiller les surfaces GT</translation>
    </message>
    <message>
        <source>메모리 잠금</source>
        <translation>Verrouiller la mémoire</translation>
    </message>
    <message>
        <source>고성능 모드</source>
        <translation>Mode hautes performances</translation>
    </message>
    <message>
        <source>Optimus 그래픽 호환</source>
        <translation>Compatibilité graphique Optimus</translation>
    </message>
    <message>
        <source>NDI 오류 인코더 격리 모드</source>
        <translation>Mode d&apos;isolement des encodeurs NDI défaillants</translation>
    </message>
    <message>
        <source>고급 항목은 응용 프로그램 우선 순위만 적용되고 나머지는 저장만 합니다 (DirectShow·VMR9 출력 경로가 없음).</source>
        <translation>Parmi les réglages avancés, seule la priorité de l&apos;application est appliquée ; le reste est seulement enregistré (il n&apos;y a pas de sortie DirectShow ni VMR9).</translation>
    </message>
    <message>
        <source>적용되는 항목: NDI 썸네일·찾을 주소·그룹, GPU / CPU 경고 표시, 상태 표시줄에 네트워크 표시. 나머지는 공장값으로 저장되며, 해당 기능(카메라 지연·표시 방식)과 함께 동작합니다.</source>
        <translation>Appliqués : vignettes NDI, adresses et groupes de recherche, alertes GPU / CPU, réseau dans la barre d&apos;état. Le reste est enregistré aux valeurs d&apos;usine et agit avec la fonction concernée (latence caméra, mode d&apos;affichage).</translation>
    </message>
    <message>
        <source>그래픽 어댑터</source>
        <translation>Carte graphique</translation>
    </message>
    <message>
        <source>%1의 화면 합성에 쓰는 그래픽 카드입니다. 모니터가 연결된 그래픽 카드와 같아야 가장 빠릅니다. 그래픽 카드가 둘인 노트북은 운영체제의 그래픽 설정에서 %1에 고성능 GPU를 지정하세요.</source>
        <translation>Carte graphique utilisée par %1 pour composer l&apos;image. C&apos;est le plus rapide quand il s&apos;agit de la carte à laquelle l&apos;écran est branché. Sur un portable à deux cartes graphiques, attribuez le GPU hautes performances à %1 dans les réglages graphiques du système.</translation>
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
    <name>kelm::ui::PositionDesigner</name>
    <message>
        <source>끌기: 팬 · 모서리: 줌 (%2: 가로·세로 따로) · 변: 자르기 · Shift: 한 방향 · %1: 자석 끄기 · Esc: 되돌리기</source>
        <translation>Glisser : panoramique · Coin : zoom (%2 : largeur et hauteur séparément) · Bord : recadrer · Maj : une direction · %1 : aimant désactivé · Échap : annuler</translation>
    </message>
    <message>
        <source>송출 중: 끌어서 옮기면 송출 화면도 바로 바뀝니다</source>
        <translation>À l&apos;antenne : le déplacement modifie aussitôt l&apos;image diffusée</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionTab</name>
    <message>
        <source>복사</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>위치·자르기·테두리를 복사합니다 (다른 레이어·입력에 붙여넣기)</source>
        <translation>Copie la position, le recadrage et la bordure (à coller sur un autre calque ou une autre entrée)</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Coller</translation>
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
        <source>회전</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>Axe de rotation (Z → X → Y)</translation>
    </message>
    <message>
        <source>소스 회전: 누를 때마다 시계 방향 90°, 화면에 맞게 줌 (세로 영상)</source>
        <translation>Rotation de la source : 90° dans le sens horaire à chaque clic, zoom ajusté (vidéo verticale)</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>자르기 X1</source>
        <translation>Recadrage X1</translation>
    </message>
    <message>
        <source>자르기 Y1</source>
        <translation>Recadrage Y1</translation>
    </message>
    <message>
        <source>자르기 X2</source>
        <translation>Recadrage X2</translation>
    </message>
    <message>
        <source>자르기 Y2</source>
        <translation>Recadrage Y2</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>테두리 색</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>색</source>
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
        <source>모두 재설정</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Réinitialiser</translation>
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
    <name>kelm::ui::ScriptEditDialog</name>
    <message>
        <source>스크립트 편집</source>
        <translation>Modifier le script</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>로컬 스크립트 (이 프리셋에만)</source>
        <translation>Script local (ce préréglage uniquement)</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>웹 스크립팅</source>
        <translation>Script web</translation>
    </message>
    <message>
        <source>웹 스크립팅: 한 줄에 Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</source>
        <translation>Script web : une commande par ligne, Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>이름을 정하세요 (&quot;%1&quot;은 쓸 수 없습니다).</source>
        <translation>Choisissez un nom (« %1 » est interdit).</translation>
    </message>
    <message>
        <source>저장됨</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>스크립트 가져오기</source>
        <translation>Importer un script</translation>
    </message>
    <message>
        <source>텍스트 파일 (*.txt *.js)</source>
        <translation>Fichiers texte (*.txt *.js)</translation>
    </message>
    <message>
        <source>스크립트 내보내기</source>
        <translation>Exporter le script</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptsPage</name>
    <message>
        <source>이름</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>État</translation>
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
        <source>제거</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>모두 중지</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>이 환경에서는 스크립트를 실행할 수 없습니다.</source>
        <translation>Les scripts ne peuvent pas s&apos;exécuter dans cet environnement.</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>스크립트 &quot;%1&quot;을(를) 완전히 지울까요?</source>
        <translation>Supprimer définitivement le script « %1 » ?</translation>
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
    <message>
        <source>가져오기</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>고급 설정 표시</source>
        <translation>Afficher les réglages avancés</translation>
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
        <source>SRT 출력</source>
        <translation>Sortie SRT</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <translation>Enregistrement du replay</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <translation>Sortie plein écran</translation>
    </message>
    <message>
        <source>고급 설정은 문제 해결 안내를 받았을 때만 바꾸세요. 계속할까요?</source>
        <translation>Ne modifiez les réglages avancés que sur indication lors d&apos;un dépannage. Continuer ?</translation>
    </message>
    <message>
        <source>설정 가져오기</source>
        <translation>Importer les réglages</translation>
    </message>
    <message>
        <source>VASK 설정 (*.ini)</source>
        <translation>Réglages VASK (*.ini)</translation>
    </message>
    <message>
        <source>VASK 설정 파일이 아니거나 읽을 수 없습니다.</source>
        <translation>Ce n&apos;est pas un fichier de réglages VASK, ou il est illisible.</translation>
    </message>
    <message>
        <source>설정 내보내기</source>
        <translation>Exporter les réglages</translation>
    </message>
    <message>
        <source>설정 파일을 쓸 수 없습니다.</source>
        <translation>Impossible d&apos;écrire le fichier de réglages.</translation>
    </message>
    <message>
        <source>모든 설정을 처음 설치한 상태로 되돌릴까요? (확인을 누르면 저장됩니다)</source>
        <translation>Rétablir tous les réglages tels qu&apos;à l&apos;installation ? (Enregistré quand vous cliquez sur OK)</translation>
    </message>
    <message>
        <source>테마:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>색상:</source>
        <translation>Couleurs :</translation>
    </message>
    <message>
        <source>마스터 프레임 속도:</source>
        <translation>Fréquence d&apos;images maître :</translation>
    </message>
    <message>
        <source>출력 크기:</source>
        <translation>Taille de sortie :</translation>
    </message>
    <message>
        <source>출력 화면 비율:</source>
        <translation>Format d&apos;image de sortie :</translation>
    </message>
    <message>
        <source>전체 화면 1</source>
        <translation>Plein écran 1</translation>
    </message>
    <message>
        <source>전체 화면 2</source>
        <translation>Plein écran 2</translation>
    </message>
    <message>
        <source>전체 화면:</source>
        <translation>Plein écran :</translation>
    </message>
    <message>
        <source>자동 (보조 모니터)</source>
        <translation>Auto (écran secondaire)</translation>
    </message>
    <message>
        <source>전체 화면 출력을 띄울 모니터. 자동 = 주 모니터가 아닌 첫 모니터(하나뿐이면 주 모니터)</source>
        <translation>Écran de la sortie plein écran. Auto = premier écran qui n&apos;est pas l&apos;écran principal (l&apos;écran principal s&apos;il n&apos;y en a qu&apos;un)</translation>
    </message>
    <message>
        <source>디스플레이:</source>
        <translation>Écran :</translation>
    </message>
    <message>
        <source>모니터 전체 대신 지정한 위치·크기로 띄웁니다(X·Y는 그 모니터 왼쪽 위 기준)</source>
        <translation>S&apos;ouvre à la position et à la taille indiquées au lieu de tout l&apos;écran (X et Y depuis le coin supérieur gauche de cet écran)</translation>
    </message>
    <message>
        <source>위치:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>커서 숨기기</source>
        <translation>Masquer le curseur</translation>
    </message>
    <message>
        <source>맨 위</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>최소화</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>메인 창을 최소화하면 전체 화면 출력도 함께 숨깁니다</source>
        <translation>Masquer aussi la sortie plein écran quand la fenêtre principale est réduite</translation>
    </message>
    <message>
        <source>입력 크기:</source>
        <translation>Taille des entrées :</translation>
    </message>
    <message>
        <source>마스터 프레임 속도·출력 크기는 다시 시작하면 적용됩니다(인터레이스 항목은 프로그레시브로 처리). 테마·입력 크기·전체 화면 출력 설정은 확인을 누르면 바로 적용됩니다.</source>
        <translation>La fréquence d&apos;images maître et la taille de sortie s&apos;appliquent après redémarrage (les entrées entrelacées sont traitées en progressif). Le thème, la taille des entrées et la sortie plein écran s&apos;appliquent dès que vous cliquez sur OK.</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (non connecté)</translation>
    </message>
    <message>
        <source>고급 모드로 시작</source>
        <translation>Démarrer en mode avancé</translation>
    </message>
    <message>
        <source>전체 화면 디스플레이로 시작</source>
        <translation>Démarrer avec l&apos;affichage plein écran</translation>
    </message>
    <message>
        <source>최대화로 시작</source>
        <translation>Démarrer agrandi</translation>
    </message>
    <message>
        <source>외부 출력 시작</source>
        <translation>Démarrer la sortie externe</translation>
    </message>
    <message>
        <source>SRT 출력 시작</source>
        <translation>Démarrer la sortie SRT</translation>
    </message>
    <message>
        <source>창 위치 기억</source>
        <translation>Mémoriser la position de la fenêtre</translation>
    </message>
    <message>
        <source>녹화·외부 출력·송출·멀티코더 버튼에 확인 표시</source>
        <translation>Demander confirmation sur les boutons Enregistrement, Sortie externe, Diffusion et Multicorder</translation>
    </message>
    <message>
        <source>입력 닫기 버튼에 확인 표시</source>
        <translation>Demander confirmation sur le bouton de fermeture des entrées</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 재생</source>
        <translation>Lire automatiquement l&apos;entrée passée en sortie lors d&apos;une transition</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 처음부터 재생</source>
        <translation>Lire automatiquement depuis le début l&apos;entrée passée en sortie lors d&apos;une transition</translation>
    </message>
    <message>
        <source>전환 뒤 미리보기 입력을 자동으로 일시정지</source>
        <translation>Mettre automatiquement en pause l&apos;entrée en aperçu après une transition</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>Lecture rapide</translation>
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
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>T-바</source>
        <translation>Barre en T</translation>
    </message>
    <message>
        <source>프로덕션 시계</source>
        <translation>Horloges de production</translation>
    </message>
    <message>
        <source>미리보기 창을 클릭하면 빠른 재생</source>
        <translation>Lecture rapide en cliquant sur la fenêtre d&apos;aperçu</translation>
    </message>
    <message>
        <source>NDI로 Sony VISCA over IP 사용</source>
        <translation>Utiliser Sony VISCA over IP avec NDI</translation>
    </message>
    <message>
        <source>T-바 전환에서도 트리거 실행</source>
        <translation>Exécuter les déclencheurs aussi lors des transitions à la barre en T</translation>
    </message>
    <message>
        <source>컨트롤 서피스 사용</source>
        <translation>Utiliser les surfaces de contrôle</translation>
    </message>
    <message>
        <source>컨트롤러 플러그 앤 플레이</source>
        <translation>Plug and play des contrôleurs</translation>
    </message>
    <message>
        <source>데이터 소스를 전역 설정에 저장</source>
        <translation>Enregistrer les sources de données dans les réglages globaux</translation>
    </message>
    <message>
        <source>여러 인스턴스 사용</source>
        <translation>Utiliser plusieurs instances</translation>
    </message>
    <message>
        <source>VASK를 다시 시작하면 적용됩니다</source>
        <translation>S&apos;applique au redémarrage de VASK</translation>
    </message>
    <message>
        <source>언어:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>전환 표시:</source>
        <translation>Transitions affichées :</translation>
    </message>
    <message>
        <source>빠른 재생 전환:</source>
        <translation>Transition de lecture rapide :</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>페이드 투 블랙 시간:</source>
        <translation>Durée du fondu au noir :</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>녹화 기본 폴더:</source>
        <translation>Dossier d&apos;enregistrement par défaut :</translation>
    </message>
    <message>
        <source>파일 이름 형식:</source>
        <translation>Format du nom de fichier :</translation>
    </message>
    <message>
        <source>예:</source>
        <translation>Exemple :</translation>
    </message>
    <message>
        <source> 프레임</source>
        <translation> images</translation>
    </message>
    <message>
        <source>녹화 메모리 버퍼:</source>
        <translation>Tampon mémoire d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>이전 설정으로 녹화를 자동 설정</source>
        <translation>Configurer automatiquement l&apos;enregistrement avec les réglages précédents</translation>
    </message>
    <message>
        <source>인터레이스 녹화</source>
        <translation>Enregistrement entrelacé</translation>
    </message>
    <message>
        <source>코덱·비트레이트·파일 이름 줄기는 하단 바 녹화 ⚙(녹화 설정 창)에서 바꿉니다.</source>
        <translation>Le codec, le débit et la racine du nom de fichier se changent via Enregistrement ⚙ dans la barre du bas (fenêtre des réglages d&apos;enregistrement).</translation>
    </message>
    <message>
        <source>녹화 기본 폴더</source>
        <translation>Dossier d&apos;enregistrement par défaut</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>포트:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>웹 사이트 주소:</source>
        <translation>Adresse web :</translation>
    </message>
    <message>
        <source>같은 네트워크의 휴대 전화·태블릿 브라우저에서 이 주소를 열면 웹 컨트롤러(단축키·스위처·탈리)를 쓸 수 있습니다.</source>
        <translation>Ouvrez cette adresse dans le navigateur d&apos;un téléphone ou d&apos;une tablette du même réseau pour utiliser la télécommande web (raccourcis, mélangeur, tally).</translation>
    </message>
    <message>
        <source>사용자 이름:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>암호:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>로그인 없이 허용할 페이지:</source>
        <translation>Pages autorisées sans connexion :</translation>
    </message>
    <message>
        <source>이 컴퓨터의 프로그램은 로그인 없이 접근 허용</source>
        <translation>Autoriser sans connexion les programmes de cet ordinateur</translation>
    </message>
    <message>
        <source>웹 및 TCP API 보안 강화</source>
        <translation>Renforcer la sécurité des API web et TCP</translation>
    </message>
    <message>
        <source>LAN에서만 접근 허용</source>
        <translation>Autoriser l&apos;accès depuis le réseau local uniquement</translation>
    </message>
    <message>
        <source>TCP 포트:</source>
        <translation>Port TCP :</translation>
    </message>
    <message>
        <source>웹 컨트롤러 페이지(/, /controller, /tally, %1 /livepen/)와 HTTP API(/api)가 이 포트로 열립니다. HTTP 포트·사용 변경은 다시 시작하면, 로그인·LAN 제한·TCP API 변경은 확인을 누르면 바로 적용됩니다. TCP 포트도 바꿀 수 있습니다(호환 클라이언트의 기본값은 8099).</source>
        <translation>Les pages de la télécommande web (/, /controller, /tally, %1 /livepen/) et l&apos;API HTTP (/api) s&apos;ouvrent sur ce port. Les changements du port HTTP et de Utiliser s&apos;appliquent au redémarrage ; ceux de la connexion, de la restriction au réseau local et de l&apos;API TCP dès que vous cliquez sur OK. Le port TCP est aussi modifiable (8099 par défaut pour les clients compatibles).</translation>
    </message>
    <message>
        <source>API로 추가하는 데이터 소스 파일은 이 폴더 안에 있어야 합니다</source>
        <translation>Les fichiers de sources de données ajoutés par l’API doivent se trouver dans ce dossier</translation>
    </message>
    <message>
        <source>데이터 소스 폴더:</source>
        <translation>Dossier des sources de données :</translation>
    </message>
    <message>
        <source>데이터 소스 폴더</source>
        <translation>Dossier des sources de données</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutDialog</name>
    <message>
        <source>단축키</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>MIDI·게임 컨트롤러의 컨트롤 찾기</source>
        <translation>Recherche des commandes MIDI et de manette</translation>
    </message>
    <message>
        <source>모든 값</source>
        <translation>Toute valeur</translation>
    </message>
    <message>
        <source>MIDI 값</source>
        <translation>Valeur MIDI</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>(기능 선택...)</source>
        <translation>(Choisir une fonction...)</translation>
    </message>
    <message>
        <source>입력 번호에 단축키 지정</source>
        <translation>Lier au numéro d&apos;entrée</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬 단축키)</source>
        <translation>Ce préréglage uniquement (raccourci local)</translation>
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
        <source>키:</source>
        <translation>Touche :</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>기능:</source>
        <translation>Fonction :</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Entrée :</translation>
    </message>
    <message>
        <source>값:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>(키보드 키)</source>
        <translation>(touche du clavier)</translation>
    </message>
    <message>
        <source>키와 기능을 지정하세요.</source>
        <translation>Indiquez une touche et une fonction.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutPadDialog</name>
    <message>
        <source>단축키</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>등록된 단축키가 없습니다. 편집을 눌러 설정 &gt; 단축키에서 추가하세요.</source>
        <translation>Aucun raccourci enregistré. Appuyez sur Modifier pour en ajouter dans Paramètres &gt; Raccourcis.</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Contrôleur web</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation>%1 : %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutsPage</name>
    <message>
        <source>모두</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>키보드</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>컨트롤 서피스</source>
        <translation>Surface de contrôle</translation>
    </message>
    <message>
        <source>조이스틱</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>이 버튼을 누른 뒤 키를 누르면 그 키를 쓰는 단축키 줄을 고릅니다</source>
        <translation>Cliquez ici puis appuyez sur une touche pour sélectionner la ligne du raccourci qui l&apos;utilise</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Touche</translation>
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
        <source>값</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>Portée</translation>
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
        <source>복제</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>MIDI 설정</source>
        <translation>Réglages MIDI</translation>
    </message>
    <message>
        <source>템플릿</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>출하 상태에는 단축키가 없습니다. &apos;추가&apos;로 키와 기능을 정하고, &apos;찾기&apos;를 누른 뒤 키를 누르면 그 키를 쓰는 줄을 고릅니다.</source>
        <translation>Aucun raccourci au départ. Choisissez une touche et une fonction avec « Ajouter » ; après « Rechercher », appuyez sur une touche pour sélectionner la ligne qui l&apos;utilise.</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(entrée absente)</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>이 프리셋</source>
        <translation>Ce préréglage</translation>
    </message>
    <message>
        <source>전역</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>Appuyez sur une touche...</translation>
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
    <name>kelm::ui::SourcePopup</name>
    <message>
        <source>새 입력 %1개 · 출처 (선택)</source>
        <translation>%1 nouvelles entrées · source (facultatif)</translation>
    </message>
    <message>
        <source>제공처 (비우면 넣지 않음)</source>
        <translation>Fournisseur (vide : rien n’est défini)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatisticsDialog</name>
    <message>
        <source>통계</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>소스 드롭</source>
        <translation>Pertes source</translation>
    </message>
    <message>
        <source>렌더러 드롭</source>
        <translation>Pertes rendu</translation>
    </message>
    <message>
        <source>재동기</source>
        <translation>Resynchros</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>개요</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>SRT statistics column: the connection</comment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>대역폭</source>
        <translation>Bande passante</translation>
    </message>
    <message>
        <source>패킷 손실</source>
        <translation>Perte de paquets</translation>
    </message>
    <message>
        <source>총 데이터</source>
        <translation>Données totales</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>소스</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Résolution</translation>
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
        <translation>Images perdues</translation>
    </message>
    <message>
        <source>인코더</source>
        <translation>Encodeurs</translation>
    </message>
    <message>
        <source>대역폭(mbps)</source>
        <translation>Bande passante (Mbit/s)</translation>
    </message>
    <message>
        <source>프레임당 처리 시간</source>
        <translation>Temps de traitement par image</translation>
    </message>
    <message>
        <source>OMT</source>
        <translation>OMT</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>État</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>분석 fps</source>
        <translation>Analyse fps</translation>
    </message>
    <message>
        <source>프레임당 ms</source>
        <translation>ms par image</translation>
    </message>
    <message>
        <source>드롭</source>
        <translation>Pertes</translation>
    </message>
    <message>
        <source>사람</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>AI 비전</source>
        <translation>Vision IA</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>%1 fps · 렌더 %2 ms</source>
        <translation>%1 fps · rendu %2 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms 드롭: %3/%4 리샘플: 0/0</source>
        <translation>%1/%2 ms pertes : %3/%4 rééchantillonnage : 0/0</translation>
    </message>
    <message>
        <source>재생 중</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>일시정지</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>AI 비전이 이 실행에 없습니다.</source>
        <translation>La vision IA n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>SRT 패킷 손실·RTT와 OMT는 측정하지 않습니다.</source>
        <translation>La perte de paquets SRT, le RTT et l&apos;OMT ne sont pas mesurés.</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Diffusion %1</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>MultiCorder</translation>
    </message>
    <message>
        <source>SRT 출력 %1</source>
        <translation>Sortie SRT %1</translation>
    </message>
    <message>
        <source>AI 비전: 분석하는 입력 없음</source>
        <translation>Vision IA : aucune entrée analysée</translation>
    </message>
    <message>
        <source>AI 비전: 준비 중…</source>
        <translation>Vision IA : préparation…</translation>
    </message>
    <message>
        <source>AI 비전: %1 · CPU %2 % · %3 %4 % · 프레임당 %5 ms · 드롭 %6</source>
        <translation>Vision IA : %1 · CPU %2 % · %3 %4 % · %5 ms par image · abandonnées %6</translation>
    </message>
    <message>
        <source>분석 시간</source>
        <translation>temps d’analyse</translation>
    </message>
    <message>
        <source>GPU 사용 시간</source>
        <translation>temps GPU</translation>
    </message>
    <message>
        <source>AI 비전을 쓸 수 없습니다: %1</source>
        <translation>La vision IA n’est pas disponible : %1</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>런타임 없음</source>
        <translation>Pas de moteur</translation>
    </message>
    <message>
        <source>사람 찾는 중</source>
        <translation>Recherche de personnes</translation>
    </message>
    <message>
        <source>추적 중</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>방송 중 고정</source>
        <translation>Figé à l’antenne</translation>
    </message>
    <message>
        <source>AI 일시정지</source>
        <translation>IA en pause</translation>
    </message>
    <message>
        <source>디지털</source>
        <translation>Numérique</translation>
    </message>
    <message>
        <source>준비하는 중</source>
        <translation>Préparation</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatusBarView</name>
    <message>
        <source>렌더러: %1</source>
        <translation>Rendu : %1</translation>
    </message>
    <message>
        <source>GPU 경고: 렌더 시간 %1 ms</source>
        <translation>Alerte GPU : temps de rendu %1 ms</translation>
    </message>
    <message>
        <source>CPU 경고: %1 %</source>
        <translation>Alerte CPU : %1 %</translation>
    </message>
    <message>
        <source>렌더 시간:</source>
        <translation>Temps de rendu :</translation>
    </message>
    <message>
        <source>GPU 메모리:</source>
        <translation>Mémoire GPU :</translation>
    </message>
    <message>
        <source>전체:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>네트워크 상태 창 열기</source>
        <translation>Ouvrir la fenêtre d&apos;état du réseau</translation>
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
        <source>이 송출 끄기</source>
        <translation>Arrêter cette diffusion</translation>
    </message>
    <message>
        <source>이 목적지의 송출만 멈춥니다 (다른 송출·녹화는 그대로)</source>
        <translation>Arrête uniquement la diffusion vers cette destination (les autres diffusions et l&apos;enregistrement continuent)</translation>
    </message>
    <message>
        <source>이 경고 숨기기 (그 송출의 상태가 바뀌면 다시 보임)</source>
        <translation>Masquer cette alerte (elle réapparaît si l&apos;état de cette diffusion change)</translation>
    </message>
    <message>
        <source>송출 중에는 비트레이트를 바꿀 수 없어 이 송출의 설정을 엽니다. 권장: 비디오 %1 kb/s (지금의 약 75%). 바꾼 값은 다음 연결부터 적용됩니다.</source>
        <translation>Le débit ne peut pas changer pendant la diffusion : les réglages de cette diffusion s&apos;ouvrent. Conseillé : vidéo %1 kb/s (environ 75% de l&apos;actuel). La nouvelle valeur s&apos;applique à la prochaine connexion.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlerts</name>
    <message>
        <source>연결 중</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>인터넷이 보내는 속도를 못 따라갑니다</source>
        <translation>La connexion Internet ne suit pas le débit d&apos;envoi</translation>
    </message>
    <message>
        <source>프레임이 끊기고 있습니다</source>
        <translation>Des images sont perdues</translation>
    </message>
    <message>
        <source>데이터가 거의 나가지 않습니다</source>
        <translation>Presque aucune donnée ne sort</translation>
    </message>
    <message>
        <source>전송률이 목표보다 낮습니다</source>
        <translation>Le débit est inférieur à l&apos;objectif</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>Reconnexion en cours</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Arrêté par une erreur</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>다시 연결 중 (%1번째 시도)</source>
        <translation>Reconnexion (tentative %1)</translation>
    </message>
    <message>
        <source>%1초 뒤</source>
        <translation>dans %1 s</translation>
    </message>
    <message>
        <source>%1 외 %2곳</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>송출 끊김 · %1 — %2</source>
        <translation>Diffusion coupée · %1 — %2</translation>
    </message>
    <message>
        <source>녹화와 다른 송출은 계속됩니다</source>
        <translation>L&apos;enregistrement et les autres diffusions continuent</translation>
    </message>
    <message>
        <source>녹화는 계속됩니다</source>
        <translation>L&apos;enregistrement continue</translation>
    </message>
    <message>
        <source>다른 송출은 계속됩니다</source>
        <translation>Les autres diffusions continuent</translation>
    </message>
    <message>
        <source>끊긴 지 %1</source>
        <translation>Coupée depuis %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Diffusion %1 · %2</translation>
    </message>
    <message>
        <source>송출 %1 · %2
마지막 오류: %3</source>
        <translation>Diffusion %1 · %2
Dernière erreur : %3</translation>
    </message>
    <message>
        <source>송출 불안정 · %1</source>
        <translation>Diffusion instable · %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>Débit %1 / objectif %2</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>File %1/%2</translation>
    </message>
    <message>
        <source>최근 10초 끊긴 프레임 %1</source>
        <translation>Images perdues ces 10 dernières s : %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2
판단 규칙: %3</source>
        <translation>Diffusion %1 · %2
Règle : %3</translation>
    </message>
    <message>
        <source>%1 다시 연결됨 · 끊겨 있던 시간 %2</source>
        <translation>%1 reconnectée · coupée pendant %2</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamChips</name>
    <message>
        <source>연결 중</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>불안정</source>
        <translation>Instable</translation>
    </message>
    <message>
        <source>다시 연결 중 %1</source>
        <translation>Reconnexion %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Arrêté par une erreur</translation>
    </message>
    <message>
        <source>회선: -</source>
        <translation>Liaison : -</translation>
    </message>
    <message>
        <source>회선: %1</source>
        <translation>Liaison : %1</translation>
    </message>
    <message>
        <source>회선: %1 (보내기 %2)</source>
        <translation>Liaison : %1 (envoi %2)</translation>
    </message>
    <message>
        <source>끊김</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Diffusion %1 · %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>Débit %1 / objectif %2</translation>
    </message>
    <message>
        <source>끊긴 프레임 %1 (최근 1분 %2)</source>
        <translation>Images perdues %1 (dernière minute %2)</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>File %1/%2</translation>
    </message>
    <message>
        <source>다시 연결: %1번</source>
        <translation>Reconnexions : %1</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>Dernière erreur : %1</translation>
    </message>
    <message>
        <source>클릭: 송출 상태 창</source>
        <translation>Clic : fenêtre d&apos;état de la diffusion</translation>
    </message>
    <message>
        <source>송출 %1곳</source>
        <translation>%1 diffusions</translation>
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
    <name>kelm::ui::StreamHealthView</name>
    <message>
        <source>지금 비트레이트</source>
        <translation>Débit actuel</translation>
    </message>
    <message>
        <source>목표 %1</source>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>끊긴 프레임 (최근 1분)</source>
        <translation>Images perdues (dernière minute)</translation>
    </message>
    <message>
        <source>이번 송출 전체 %1</source>
        <translation>%1 sur cette diffusion</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>보내기를 기다리는 프레임</source>
        <translation>Images en attente d&apos;envoi</translation>
    </message>
    <message>
        <source>다시 연결</source>
        <translation>Reconnexions</translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>%1 fois</translation>
    </message>
    <message>
        <source>끊기면 5초마다 저절로 다시 연결</source>
        <translation>Reconnexion automatique toutes les 5 s en cas de coupure</translation>
    </message>
    <message>
        <source>송출 시간</source>
        <translation>Durée de diffusion</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>Début %1</translation>
    </message>
    <message>
        <source>회선</source>
        <translation>Liaison</translation>
    </message>
    <message>
        <source>네트워크 정보 없음</source>
        <translation>Aucune information réseau</translation>
    </message>
    <message>
        <source>보내기 %1</source>
        <translation>Envoi %1</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Diffusion %1</translation>
    </message>
    <message>
        <source>비트레이트 (최근 60초)</source>
        <translation>Débit (60 dernières s)</translation>
    </message>
    <message>
        <source>60초 전</source>
        <translation>il y a 60 s</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>빨간 눈금 = 끊긴 프레임</source>
        <translation>Traits rouges = images perdues</translation>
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
        <source>송출하고 있지 않습니다. 송출을 시작하면 목적지마다 탭이 생깁니다.</source>
        <translation>Aucune diffusion. Au démarrage, un onglet apparaît pour chaque destination.</translation>
    </message>
    <message>
        <source>SRT 지연·손실은 표시되지 않습니다</source>
        <translation>La latence et les pertes SRT ne sont pas affichées</translation>
    </message>
    <message>
        <source>VASK에 들어 있는 FFmpeg의 SRT는 지연·패킷 손실 통계를 내보내지 않아 보여 줄 수 없습니다.</source>
        <translation>Le SRT du FFmpeg fourni avec VASK ne publie pas de statistiques de latence ni de perte de paquets : elles ne peuvent pas être affichées.</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>송출 로그...</source>
        <translation>Journal de diffusion...</translation>
    </message>
    <message>
        <source>이 송출의 연결·FFmpeg 기록 (로그 파일 폴더도 거기서 엽니다)</source>
        <translation>Journal de connexion et FFmpeg de cette diffusion (le dossier des fichiers journaux s&apos;ouvre aussi de là)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>불안정 · %1</source>
        <translation>Instable · %1</translation>
    </message>
    <message>
        <source>정상 · 송출 중</source>
        <translation>Normal · diffusion en cours</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Diffusion %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamMonitor</name>
    <message>
        <source>연결 시작</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>송출 시작</source>
        <translation>Diffusion démarrée</translation>
    </message>
    <message>
        <source>불안정: %1</source>
        <translation>Instable : %1</translation>
    </message>
    <message>
        <source>다시 안정됨</source>
        <translation>De nouveau stable</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중</source>
        <translation>Perdu — reconnexion</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중 (%1)</source>
        <translation>Perdu — reconnexion (%1)</translation>
    </message>
    <message>
        <source>다시 연결됨 · 끊겨 있던 시간 %1</source>
        <translation>Reconnecté · coupé pendant %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Arrêté par une erreur</translation>
    </message>
    <message>
        <source>오류로 멈춤 (%1)</source>
        <translation>Arrêté par une erreur (%1)</translation>
    </message>
    <message>
        <source>송출 정지</source>
        <translation>Diffusion arrêtée</translation>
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
    <name>kelm::ui::StreamToast</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>Cliquez pour fermer</translation>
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
    <name>kelm::ui::TitleEditor</name>
    <message>
        <source>시각 24시간 00-24</source>
        <translation>Heure 24 h 00-24</translation>
    </message>
    <message>
        <source>시각 24시간 0-24</source>
        <translation>Heure 24 h 0-24</translation>
    </message>
    <message>
        <source>시각 12시간 00-12</source>
        <translation>Heure 12 h 00-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12</source>
        <translation>Heure 12 h 0-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12 오전/오후</source>
        <translation>Heure 12 h 0-12 AM/PM</translation>
    </message>
    <message>
        <source>정한 시각까지 카운트다운</source>
        <translation>Compte à rebours jusqu&apos;à une heure</translation>
    </message>
    <message>
        <source>날짜 (일/월/년)</source>
        <translation>Date (jour/mois/année)</translation>
    </message>
    <message>
        <source>날짜 (월/일/년)</source>
        <translation>Date (mois/jour/année)</translation>
    </message>
    <message>
        <source>날짜와 시각</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>타이틀 편집기: %1</source>
        <translation>Éditeur de titre : %1</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>켜져 있으면 글자를 칠 때마다 바로 송출에 반영합니다. 끄면 다시 켤 때 반영합니다.</source>
        <translation>Activé, chaque frappe passe aussitôt à l&apos;antenne. Désactivé, les modifications passent à l&apos;antenne quand vous le réactivez.</translation>
    </message>
    <message>
        <source>타이틀 프리셋</source>
        <translation>Préréglages de titre</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>글꼴 창</source>
        <translation>Fenêtre de police</translation>
    </message>
    <message>
        <source>글자 작게</source>
        <translation>Texte plus petit</translation>
    </message>
    <message>
        <source>글자 크게</source>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>글자 / 객체 색</source>
        <translation>Couleur du texte / de l&apos;objet</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Défilant</translation>
    </message>
    <message>
        <source>티커 설정</source>
        <translation>Réglages du défilant</translation>
    </message>
    <message>
        <source>데이터 소스</source>
        <translation>Source de données</translation>
    </message>
    <message>
        <source>선택한 필드에 데이터 소스 연결</source>
        <translation>Relier une source de données au champ choisi</translation>
    </message>
    <message>
        <source>맞춤법</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>맞춤법 검사</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>다른 서식...</source>
        <translation>Autres formats...</translation>
    </message>
    <message>
        <source>이 필드의 글자색</source>
        <translation>Couleur du texte de ce champ</translation>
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
        <source>카운트다운 시작</source>
        <translation>Démarrer le compte à rebours</translation>
    </message>
    <message>
        <source>카운트다운 일시정지 / 다시 시작</source>
        <translation>Suspendre / reprendre le compte à rebours</translation>
    </message>
    <message>
        <source>카운트다운 정지</source>
        <translation>Arrêter le compte à rebours</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(aucune image)</translation>
    </message>
    <message>
        <source>이미지 열기</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>바꾸기 (처음부터 다시)</source>
        <translation>Remplacer (depuis le début)</translation>
    </message>
    <message>
        <source>이어 붙이기</source>
        <translation>Ajouter à la suite</translation>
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
        <source>카운트다운 설정</source>
        <translation>Réglages du compte à rebours</translation>
    </message>
    <message>
        <source>거꾸로 (카운트업)</source>
        <translation>Inverse (compter vers le haut)</translation>
    </message>
    <message>
        <source>정지 시각</source>
        <translation>Heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>정지 중에 %1 표시</source>
        <translation>Afficher %1 à l&apos;arrêt</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>Heure de départ</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>표시 형식</source>
        <translation>Format d&apos;affichage</translation>
    </message>
    <message>
        <source>현재 시각</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Vitesse</translation>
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
        <translation>Invités</translation>
    </message>
    <message>
        <source>출연자 고르기</source>
        <translation>Choisir un invité</translation>
    </message>
    <message>
        <source>인물 목록의 출연자: 고르면 이름과 직함이 바로 바뀝니다 (송출 중이면 화면에서 그대로 바뀜)</source>
        <translation>Invités de la liste des personnes : en choisir un change aussitôt le nom et la fonction (à l&apos;antenne aussi)</translation>
    </message>
    <message>
        <source>이전 출연자</source>
        <translation>Invité précédent</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Suivant ▶</translation>
    </message>
    <message>
        <source>다음 출연자 (마지막 다음은 처음)</source>
        <translation>Invité suivant (après le dernier vient le premier)</translation>
    </message>
    <message>
        <source>인물 목록...</source>
        <translation>Liste des personnes...</translation>
    </message>
    <message>
        <source>인물 목록 창</source>
        <translation>Fenêtre de la liste des personnes</translation>
    </message>
    <message>
        <source>지금 이름 추가</source>
        <translation>Ajouter ce nom</translation>
    </message>
    <message>
        <source>지금 자막의 이름과 직함을 인물 목록에 출연자로 넣습니다</source>
        <translation>Ajoute le nom et la fonction du titre à la liste des personnes comme invité</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1 personnes</translation>
    </message>
    <message>
        <source>인물 목록이 비어 있습니다</source>
        <translation>La liste des personnes est vide</translation>
    </message>
    <message>
        <source>이름을 먼저 적어 주세요.</source>
        <translation>Saisissez d&apos;abord un nom.</translation>
    </message>
    <message>
        <source>인물 목록의 이름은 %1자까지입니다.</source>
        <translation>Les noms de la liste des personnes ont au plus %1 caractères.</translation>
    </message>
    <message>
        <source>지금 내용을 프리셋으로 추가</source>
        <translation>Ajouter le contenu actuel comme préréglage</translation>
    </message>
    <message>
        <source>고른 프리셋 지우기</source>
        <translation>Supprimer le préréglage choisi</translation>
    </message>
    <message>
        <source>프리셋 모두 지우기</source>
        <translation>Supprimer tous les préréglages</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>CSV 파일에서 프리셋 가져오기</source>
        <translation>Importer des préréglages depuis un fichier CSV</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>프리셋을 CSV 파일로 내보내기</source>
        <translation>Exporter les préréglages dans un fichier CSV</translation>
    </message>
    <message>
        <source>타이틀 프리셋을 모두 지울까요?</source>
        <translation>Supprimer tous les préréglages de titre ?</translation>
    </message>
    <message>
        <source>프리셋 가져오기</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>CSV (*.csv);;모든 파일 (*)</source>
        <translation>CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>프리셋 내보내기</source>
        <translation>Exporter des préréglages</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다: %1</source>
        <translation>Impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다: %1</source>
        <translation>Impossible d’écrire le fichier : %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleFontDialog</name>
    <message>
        <source>템플릿 기본</source>
        <translation>Valeur du modèle</translation>
    </message>
    <message>
        <source>가늘게 (ExtraLight)</source>
        <translation>Extra-fin (ExtraLight)</translation>
    </message>
    <message>
        <source>얇게 (Light)</source>
        <translation>Fin (Light)</translation>
    </message>
    <message>
        <source>보통 (Normal)</source>
        <translation>Normal (Normal)</translation>
    </message>
    <message>
        <source>중간 (Medium)</source>
        <translation>Moyen (Medium)</translation>
    </message>
    <message>
        <source>약간 굵게 (SemiBold)</source>
        <translation>Demi-gras (SemiBold)</translation>
    </message>
    <message>
        <source>굵게 (Bold)</source>
        <translation>Gras (Bold)</translation>
    </message>
    <message>
        <source>아주 굵게 (ExtraBold)</source>
        <translation>Extra-gras (ExtraBold)</translation>
    </message>
    <message>
        <source>검게 (Black)</source>
        <translation>Noir (Black)</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>Graisse</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>기울임</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>모양</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>줄 간격</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Appliquer</translation>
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
    <name>kelm::ui::YouTubeTermsPanel</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의합니다</source>
        <translation>J’accepte les conditions d’utilisation de YouTube et la politique de confidentialité de VASK</translation>
    </message>
    <message>
        <source>동의는 이 컴퓨터에 한 번 기록되고, 방침이 바뀌면 다시 묻습니다. 동의하기 전에는 YouTube에 아무것도 요청하지 않습니다.</source>
        <translation>L’accord est enregistré une fois sur cet ordinateur et redemandé quand la politique change. Rien n’est demandé à YouTube avant votre accord.</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관</source>
        <translation>Conditions d’utilisation de YouTube</translation>
    </message>
    <message>
        <source>Google 개인정보처리방침</source>
        <translation>Règles de confidentialité de Google</translation>
    </message>
    <message>
        <source>VASK 개인정보처리방침 (YouTube)</source>
        <translation>Politique de confidentialité de VASK (YouTube)</translation>
    </message>
    <message>
        <source>VASK는 YouTube API 서비스를 씁니다. 쓰면 %1에 동의하는 것입니다. %2 · %3</source>
        <translation>VASK utilise les services d’API YouTube. En les utilisant, vous acceptez les %1. %2 · %3</translation>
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
        <source>네트워크 상태</source>
        <translation>État du réseau</translation>
    </message>
    <message>
        <source>가상·루프백 어댑터도 표시 (VPN·Hyper-V·가상 머신·블루투스 등)</source>
        <translation>Afficher aussi les adaptateurs virtuels et de bouclage (VPN, Hyper-V, machines virtuelles, Bluetooth, etc.)</translation>
    </message>
    <message>
        <source>LAN 번호 다시 매기기</source>
        <translation>Renuméroter les LAN</translation>
    </message>
    <message>
        <source>상태 표시줄의 LAN 1~4 번호를 잊고, 지금 있는 유선 연결에 이름 순서대로 다시 매깁니다</source>
        <translation>Oublie les numéros LAN 1 à 4 de la barre d&apos;état et renumérote les connexions filaires présentes par ordre de nom</translation>
    </message>
    <message>
        <source>지연은 재지 않습니다: 잴 곳이 설정되지 않았습니다 (통화 중계 서버 주소를 설정하면 그 서버에 TCP로 연결하는 데 걸린 시간을 잽니다).</source>
        <translation>La latence n&apos;est pas mesurée : aucune cible n&apos;est définie (avec l&apos;adresse d&apos;un serveur relais d&apos;appel, le temps de connexion TCP à ce serveur est mesuré).</translation>
    </message>
    <message>
        <source>지연: %1에 TCP로 연결하는 데 걸린 시간 — 각 연결의 주소에서, 5초마다, 이 창이 열려 있을 때만 잽니다 (연결만 하고 바로 닫음, 다른 데이터는 보내지 않음). 실패하면 &quot;인터넷 안 됨&quot;.</source>
        <translation>Latence : le temps d&apos;une connexion TCP à %1 — depuis l&apos;adresse de chaque connexion, toutes les 5 secondes, seulement quand cette fenêtre est ouverte (connexion puis fermeture immédiate, aucune autre donnée). En cas d&apos;échec « Pas d&apos;internet ».</translation>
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
    <name>kelm::update::AboutUpdateBox</name>
    <message>
        <source>지금 버전:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>확인 전</source>
        <translation>Non vérifiée</translation>
    </message>
    <message>
        <source>최신 버전:</source>
        <translation>Dernière version :</translation>
    </message>
    <message>
        <source>업데이트 확인</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>지금 업데이트...</source>
        <translation>Mettre à jour...</translation>
    </message>
    <message>
        <source>시작할 때 업데이트 확인</source>
        <translation>Rechercher les mises à jour au démarrage</translation>
    </message>
    <message>
        <source>끄면 선택 업데이트를 시작할 때 알리지 않습니다. 꼭 설치해야 하는 업데이트는 이 칸과 상관없이 시작할 때마다 확인합니다(인터넷이 없으면 확인하지 않고 그대로 시작).</source>
        <translation>Désactivé, les mises à jour facultatives ne sont pas annoncées au démarrage. Les mises à jour obligatoires sont vérifiées à chaque démarrage quel que soit ce réglage (sans Internet, VASK démarre sans vérifier).</translation>
    </message>
    <message>
        <source>확인하는 중...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>에 연결할 수 없습니다 (%1)</source>
        <translation>: connexion impossible (%1)</translation>
    </message>
    <message>
        <source>업데이트 목록을 읽을 수 없습니다 (%1)</source>
        <translation>Impossible de lire la liste des mises à jour (%1)</translation>
    </message>
    <message>
        <source>최신 버전입니다.</source>
        <translation>Vous avez la dernière version.</translation>
    </message>
    <message>
        <source>%1 (꼭 설치해야 함)</source>
        <translation>%1 (obligatoire)</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 아직 없습니다.</source>
        <translation>Il n&apos;y a pas encore de fichier pour ce système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>새 버전이 있습니다.</source>
        <translation>Une nouvelle version est disponible.</translation>
    </message>
    <message>
        <source>%1 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요.</source>
        <translation>Installation impossible pendant %1. Terminez-le puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>설치한 VASK가 아니라서(개발 빌드) 자동으로 바꾸지 않습니다. </source>
        <translation>Ce VASK n&apos;a pas été installé (version de développement) : il n&apos;est pas remplacé automatiquement. </translation>
    </message>
    <message>
        <source>에서 내려받으세요.</source>
        <translation>: téléchargez-la à cette adresse.</translation>
    </message>
</context>
<context>
    <name>kelm::update::UpdateDialog</name>
    <message>
        <source>VASK 업데이트</source>
        <translation>Mise à jour de VASK</translation>
    </message>
    <message>
        <source>VASK %1이(가) 나왔습니다</source>
        <translation>VASK %1 est disponible</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 꼭 설치해야 하는 업데이트</source>
        <translation>Version actuelle %1 · mise à jour obligatoire</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 선택 업데이트</source>
        <translation>Version actuelle %1 · mise à jour facultative</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>ko</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>(안내 없음)</source>
        <translation>(aucune note)</translation>
    </message>
    <message>
        <source>이 업데이트를 설치해야 VASK를 쓸 수 있습니다. [지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치하세요.</source>
        <translation>VASK ne peut être utilisé qu&apos;après l&apos;installation de cette mise à jour. [Mettre à jour] la télécharge et la vérifie, puis ferme VASK et ouvre le dossier qui contient le programme d&apos;installation. Installez à partir de ce fichier.</translation>
    </message>
    <message>
        <source>[지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. [나중에]를 누르면 지금 버전으로 시작합니다.</source>
        <translation>[Mettre à jour] télécharge et vérifie la mise à jour, puis ferme VASK et ouvre le dossier qui contient le programme d&apos;installation. [Plus tard] démarre la version actuelle.</translation>
    </message>
    <message>
        <source>내려받아 확인한 다음 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치한 뒤 새 버전을 여세요.</source>
        <translation>Télécharge et vérifie la mise à jour, puis ferme VASK et ouvre le dossier qui contient le programme d&apos;installation. Installez à partir de ce fichier, puis ouvrez la nouvelle version.</translation>
    </message>
    <message>
        <source>다음에 시작할 때는 이 업데이트를 꼭 설치해야 합니다.</source>
        <translation>Cette mise à jour devra être installée au prochain démarrage.</translation>
    </message>
    <message>
        <source>모든 사용자용으로 설치되어 있어 설치할 때 관리자 권한을 묻습니다.</source>
        <translation>VASK est installé pour tous les utilisateurs : l&apos;installation demandera les droits d&apos;administrateur.</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>지금 업데이트</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>내려받는 중...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <source>취소하고 종료</source>
        <translation>Annuler et quitter</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>내려받은 파일을 확인했습니다(크기·SHA-256). 설치를 준비하는 중...</source>
        <translation>Le fichier téléchargé a été vérifié (taille, SHA-256). Préparation de l&apos;installation...</translation>
    </message>
    <message>
        <source>준비가 끝났습니다. [닫고 설치]를 누르면 VASK를 닫고 확인한 설치 파일이 든 폴더를 엽니다. VASK가 그 파일을 직접 실행하지는 않습니다.</source>
        <translation>C&apos;est prêt. [Fermer et installer] ferme VASK et ouvre le dossier qui contient le programme d&apos;installation vérifié. VASK n&apos;exécute pas ce fichier lui-même.</translation>
    </message>
    <message>
        <source>닫고 설치</source>
        <translation>Fermer et installer</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 목록에 없습니다.</source>
        <translation>La liste ne contient aucun fichier pour ce système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>허용되지 않은 주소입니다. </source>
        <translation>Cette adresse n&apos;est pas autorisée. </translation>
    </message>
    <message>
        <source>의 https 주소만 받습니다.</source>
        <translation>: seules ses adresses https sont acceptées.</translation>
    </message>
    <message>
        <source>내려받은 파일의 크기가 맞지 않습니다. 파일을 지웠습니다.</source>
        <translation>Le fichier téléchargé n&apos;a pas la bonne taille. Il a été supprimé.</translation>
    </message>
    <message>
        <source>내려받은 파일이 손상되었습니다(SHA-256이 맞지 않음). 파일을 지웠습니다.</source>
        <translation>Le fichier téléchargé est endommagé (SHA-256 différent). Il a été supprimé.</translation>
    </message>
    <message>
        <source>임시 폴더에 쓸 수 없습니다.</source>
        <translation>Impossible d&apos;écrire dans le dossier temporaire.</translation>
    </message>
    <message>
        <source>내려받지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요.</source>
        <translation>Le téléchargement a échoué. Vérifiez la connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>설치를 준비하지 못했습니다.</source>
        <translation>Impossible de préparer l&apos;installation.</translation>
    </message>
</context>
<context>
    <name>kelm::vision::AiCameraManager</name>
    <message>
        <source>입력 %1: AI 일시정지 (%2)</source>
        <translation>Entrée %1 : IA en pause (%2)</translation>
    </message>
    <message>
        <source>입력 %1: AI 카메라 다시 시작</source>
        <translation>Entrée %1 : caméra IA redémarrée</translation>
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

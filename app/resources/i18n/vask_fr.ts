<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ko">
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
        <translation>Préparation de l'audio et des médias…</translation>
    </message>
    <message>
        <source>녹화·송출 준비 중…</source>
        <translation>Préparation de l'enregistrement et de la diffusion…</translation>
    </message>
    <message>
        <source>영상 통화·리플레이 준비 중…</source>
        <translation>Préparation des appels vidéo et du replay…</translation>
    </message>
    <message>
        <source>API·제어 준비 중…</source>
        <translation>Préparation de l'API et du contrôle…</translation>
    </message>
    <message>
        <source>화면 여는 중…</source>
        <translation>Ouverture de la fenêtre…</translation>
    </message>
    <message>
        <source>VASK %1(으)로 업데이트했습니다 (이전 버전 %2)</source>
        <translation>VASK a été mis à jour vers %1 (version précédente %2)</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>Le système ne répond plus pendant le chargement des bibliothèques FFmpeg. La diffusion et les formats FFmpeg sont indisponibles</translation>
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

Un autre programme l'utilise ou vous n'avez pas le droit de le lire. La production en cours reste inchangée.</translation>
    </message>
    <message>
        <source>VASK 프리셋이 아니거나 손상된 파일입니다.</source>
        <translation>Ce n'est pas un préréglage VASK, ou le fichier est endommagé.</translation>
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
        <translation>Impossible d'ouvrir un préréglage pendant l'enregistrement.</translation>
    </message>
    <message>
        <source>%1

녹화를 멈춘 뒤 파일을 다시 여세요.</source>
        <translation>%1

Arrêtez l'enregistrement, puis rouvrez le fichier.</translation>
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
        <translation>Ouvrir %1 remplace toutes les entrées, incrustations et transitions de la production en cours, et l'image sur PGM et les sorties change aussitôt.</translation>
    </message>
    <message>
        <source>방송 중입니다. 이 프리셋을 열까요?</source>
        <translation>Vous êtes à l'antenne. Ouvrir ce préréglage ?</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ko">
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
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>FFmpeg ライブラリの読み込み中にシステムが応答しなくなりました。配信と FFmpeg 形式は使用できません</translation>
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
</TS>

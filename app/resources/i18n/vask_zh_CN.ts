<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ko">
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
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>加载 FFmpeg 库时系统无响应。无法使用推流和 FFmpeg 格式</translation>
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
</TS>

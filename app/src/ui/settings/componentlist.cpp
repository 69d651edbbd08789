/*
 * Assembles the rows of the component list and turns the licence paths of one row into text for
 * display. openSourceComponents() builds a fixed list and appends one more row when the NDI
 * backend's status call succeeds; licenceTexts() later opens the paths such a row carries. Rows
 * hold paths and not contents, so an unreadable resource normally shows up only when the texts are
 * requested. These are free functions without a tr() of their own, so they pass the about page's
 * class name to translate() as the context.
 */
#include "ui/settings/componentlist.h"

#include "netvideo/ndibackend.h"
#include "netvideo/ndinames.h"

#include <QCoreApplication>
#include <QFile>

namespace kelm::ui {

namespace {

// Gives false when there is no backend, so the null test must come before the status call. The
// local shared pointer keeps the backend alive during that call.
bool ndiRuntimeLoaded()
{
    const std::shared_ptr<ndi::Backend> backend = ndi::currentBackend();
    return backend && backend->status(nullptr);
}

} // namespace

QList<OpenSourceComponent> openSourceComponents()
{
    // Inserted for %1 in the description of the font row.
    const QString app = QCoreApplication::applicationName();
    // The LGPL v3 is written as a set of additions to the GPL v3, so the rows under it carry both
    // texts.
    const QString lgpl3 = QStringLiteral(":/licenses/LGPL-3.0.txt");
    const QString gpl3 = QStringLiteral(":/licenses/GPL-3.0.txt");
    const QString lgpl21 = QStringLiteral(":/licenses/LGPL-2.1.txt");
    // Values are matched to the struct's members by position: name, version, licence name, licence
    // files, description. qVersion() reports the Qt library loaded at run time, so a replaced Qt
    // shows its own version; the other versions here are plain text and must be edited by hand
    // when a component changes. Web addresses are appended outside translate(), which keeps them
    // out of the translated strings.
    QList<OpenSourceComponent> list = {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), QStringLiteral("LGPL v3"), {lgpl3, gpl3},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "화면·창·네트워크·HTTP 서버·멀티미디어·셰이더 도구 (동적 라이브러리, 교체 가능). ")
             + QStringLiteral("https://www.qt.io/licensing/open-source-lgpl-obligations")},
        {QStringLiteral("Qt WebEngine (Chromium)"), QString::fromLatin1(qVersion()), QStringLiteral("LGPL v3"),
         {lgpl3, gpl3}, QCoreApplication::translate("kelm::ui::AboutSettingsPage", "웹 브라우저 입력을 화면 밖에서 그림 (동적 라이브러리, 교체 가능)")},
        {QStringLiteral("FFmpeg"), QStringLiteral("5.1"), QCoreApplication::translate("kelm::ui::AboutSettingsPage", "GPL v2 이상 (배포판 빌드)"),
         {QStringLiteral(":/licenses/GPL-2.0.txt"), lgpl21},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "송출·SRT·스트림 입력·녹화·멀티코더 (배포판의 libavcodec·libavformat·libavutil·libswscale·"
                 "libswresample을 실행할 때 불러옴, 같은 이름의 다른 빌드로 바꿔 넣을 수 있음). 소스: ")
             + QStringLiteral("https://ffmpeg.org/download.html, https://ffmpeg.org/legal.html")},
        {QStringLiteral("LAME"), QStringLiteral("3.100"), QCoreApplication::translate("kelm::ui::AboutSettingsPage", "LGPL v2 이상"),
         {QStringLiteral(":/licenses/LGPL-2.0.txt"), QStringLiteral(":/licenses/LAME-COPYING.txt")},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "MP3 녹음 (libmp3lame.so.0, 실행할 때 불러옴, 같은 이름의 다른 LGPL 빌드로 바꿔 넣을 수 있음). 소스: ")
             + QStringLiteral("https://lame.sourceforge.io/")},
        {QStringLiteral("SRT (libsrt)"), QStringLiteral("1.5.1"), QStringLiteral("MPL 2.0"),
         {QStringLiteral(":/licenses/MPL-2.0.txt")},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "SRT 송출·입력 (FFmpeg가 동적 라이브러리로 씀). 소스: ") + QStringLiteral("https://github.com/Haivision/srt")},
        {QStringLiteral("zlib"), QStringLiteral("1.2.13"), QStringLiteral("zlib"),
         {QStringLiteral(":/licenses/zlib-LICENSE.txt")},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "압축된 MKV·MOV 머리, HTTP 압축 (동적 라이브러리). 소스: ") + QStringLiteral("https://zlib.net/")},
        {QStringLiteral("OpenSSL"), QStringLiteral("3.0"), QStringLiteral("Apache 2.0"),
         {QStringLiteral(":/licenses/Apache-2.0.txt")},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "비밀 값 보호와 인증서 확인 (동적 라이브러리). 소스: ") + QStringLiteral("https://www.openssl.org/source/")},
        {QStringLiteral("libsecret"), QStringLiteral("0.20.5"), QCoreApplication::translate("kelm::ui::AboutSettingsPage", "LGPL v2.1 이상"), {lgpl21},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "API 키·스트림 키를 데스크톱 키링에 보관 (동적 라이브러리)")},
        {QStringLiteral("PulseAudio (libpulse)"), QStringLiteral("16.1"), QCoreApplication::translate("kelm::ui::AboutSettingsPage", "LGPL v2.1 이상"), {lgpl21},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "응용 프로그램·시스템 소리 캡처 (동적 라이브러리)")},
        {QStringLiteral("Avahi"), QStringLiteral("0.8"), QCoreApplication::translate("kelm::ui::AboutSettingsPage", "LGPL v2.1 이상"), {lgpl21},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "네트워크 비디오 소스 찾기 (DNS-SD, 동적 라이브러리)")},
        {QStringLiteral("Poppler"), QStringLiteral("22.12"), QCoreApplication::translate("kelm::ui::AboutSettingsPage", "GPL v2 이상"),
         {QStringLiteral(":/licenses/GPL-2.0.txt")}, QCoreApplication::translate("kelm::ui::AboutSettingsPage", "프레젠테이션 입력의 페이지 그리기 (동적 라이브러리)")},
        {QStringLiteral("XCB"), QStringLiteral("1.15"), QStringLiteral("MIT"), {QStringLiteral(":/licenses/xcb-LICENSE.txt")},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "화면 캡처 (X11·MIT-SHM, 동적 라이브러리)")},
        {QStringLiteral("SpeexDSP"), QStringLiteral("1.2.1"), QStringLiteral("BSD 3-Clause"),
         {QStringLiteral(":/licenses/speexdsp-COPYING.txt")}, QCoreApplication::translate("kelm::ui::AboutSettingsPage", "AI 오디오의 말소리 감지 (동적 라이브러리)")},
        {QStringLiteral("Noto Sans KR"), QStringLiteral("2.004"), QStringLiteral("SIL Open Font License 1.1"),
         {QStringLiteral(":/fonts/NotoSansKR-OFL.txt")},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "화면 글꼴: 한글과 영문 (Noto Sans CJK의 한국어 글꼴만 잘라 %1 안에 포함). ").arg(app)
             + QStringLiteral("https://github.com/notofonts/noto-cjk")},
        {QStringLiteral("QR Code generator"), QStringLiteral("1.8.0"), QStringLiteral("MIT"),
         {QStringLiteral(":/licenses/qrcodegen-LICENSE.txt")},
         QCoreApplication::translate("kelm::ui::AboutSettingsPage", "타이틀의 QR 코드 (동적 라이브러리). 소스: ") + QStringLiteral("https://github.com/nayuki/QR-Code-generator")},
    };
    // Appending after the fixed rows keeps their row numbers the same with and without NDI.
    if (ndiRuntimeLoaded()) {
        // The file list and the description start empty and are filled in below.
        OpenSourceComponent ndiRow{QStringLiteral("NDI®"), QStringLiteral("6"), QCoreApplication::translate("kelm::ui::AboutSettingsPage", "NDI SDK 라이선스 (Vizrt NDI AB)"),
                                   {}, QString()};
        const QString licence = QStringLiteral(":/licenses/NDI-Licenses.txt");
        // The path is listed only if the resource exists. Without it the row has no files, and
        // licenceTexts() answers with its sentence for that case instead of a line naming a
        // missing path.
        if (QFile::exists(licence))
            ndiRow.licenceFiles << licence;
        // arg() applies to the translated text alone, before the addresses and the trademark
        // notice are appended, so a percent sign in those cannot be taken for a placeholder.
        ndiRow.description =
            QCoreApplication::translate("kelm::ui::AboutSettingsPage", "NDI 입력: NDI 런타임(%1, 수정하지 않고 동봉, 실행할 때 불러옴)과 그 안의 제3자 구성 요소(아래 고지). "
                    "NDI SDK 라이선스: ")
                .arg(ndi::runtime::runtimeLibraryName())
            + QStringLiteral("https://ndi.video/sdk-license/, https://ndi.video/\n")
            + ndi::trademarkNotice();
        list << ndiRow;
    }
    return list;
}

QString licenceTexts(const OpenSourceComponent &component)
{
    // Joining an empty list would give an empty string and leave the view blank, so this case gets
    // a sentence.
    if (component.licenceFiles.isEmpty())
        return QCoreApplication::translate("kelm::ui::AboutSettingsPage", "운영체제 구성요소: 별도 라이선스 파일 없음");
    QStringList texts;
    // Each path yields exactly one entry, so one unreadable file does not hide the others. With
    // two files of which the second is missing, the result is the first text, the separator and a
    // line naming the second path.
    for (const QString &path : component.licenceFiles) {
        QFile file(path);
        QString text;
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
        // The text is empty both when open() failed and when the file has no content, so one test
        // covers the two cases.
        texts << (text.isEmpty() ? QCoreApplication::translate("kelm::ui::AboutSettingsPage", "(라이선스 파일을 찾을 수 없음: %1)").arg(path) : text);
    }
    // The separator stands only between entries; a component with a single file shows its text
    // without one.
    return texts.join(QStringLiteral("\n\n----------\n\n"));
}

} // namespace kelm::ui

#include "ui/settings/settingspages.h"

#include <QCoreApplication>

namespace kelm::ui {

namespace {

const char *const pageTitles[] = {
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "디스플레이"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "출력 / NDI / OMT / SRT"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "옵션"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "성능"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "디코더"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "녹화"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "외부 출력"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "오디오"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "오디오 출력"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "웹 컨트롤러"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "탈리 조명"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "단축키"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "액티베이터"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "스크립팅"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "경고"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "정보"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "영상 통화"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "내 기기"),
    QT_TRANSLATE_NOOP("kelm::ui::SettingsDialog", "AI 연결"),
};

QString &rendererText()
{
    static QString text;
    return text;
}

} // namespace

QStringList settingsPageNames()
{
    QStringList names;
    for (const char *title : pageTitles)
        names << QCoreApplication::translate("kelm::ui::SettingsDialog", title);
    return names;
}

void setRendererInUseText(const QString &text)
{
    rendererText() = text;
}

QString rendererInUseText()
{
    return rendererText();
}

} // namespace kelm::ui

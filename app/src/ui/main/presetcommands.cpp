#include "ui/main/presetcommands.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kelm::ui {

QStringList withRecentPreset(QStringList recent, const QString &path)
{
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > recentPresetLimit)
        recent.removeLast();
    return recent;
}

QString presetOpenedMessage(const FunctionResult &result, const QString &path)
{
    // Any message but the default one is the engine's report of inputs left offline.
    if (!result.message.isEmpty() && result.message != defaultSuccessMessage())
        return QCoreApplication::translate("kelm::ui::MainWindow",
                                           "프리셋을 열었습니다. 찾지 못한 파일의 입력은 오프라인입니다.");
    return QCoreApplication::translate("kelm::ui::MainWindow", "프리셋을 열었습니다: %1").arg(QFileInfo(path).fileName());
}

} // namespace kelm::ui

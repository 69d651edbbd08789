// The question before a changed production is replaced or closed. GUI thread.
#pragma once

#include <QString>

class QWidget;

namespace kelm::ui {

enum SaveChangesAnswer { SaveChangesSave = 0, SaveChangesDiscard = 1, SaveChangesCancel = 2 };

// "%1의 변경 내용을 저장할까요?" with the preset file's name, or "새 프리셋" for an empty path;
// Enter saves, Escape cancels.
int askSaveChanges(QWidget *parent, const QString &presetPath);

} // namespace kelm::ui

// The kinds of input the add-input dialog offers, numbered 0 to 28 independently of the engine's
// input kinds: their names, icons, list rows, the three file kinds and the recent-file lists in
// the default settings store. GUI thread.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

class QSettings;

namespace kelm::ui {

using AddInputType = int;
constexpr int kAddInputTypeCount = 29;

// "" for a number outside 0 to 28.
QString inputTypeName(AddInputType type);
// A 24 x 24 white icon; the letter "Z" for a number outside the table.
QIcon inputTypeIcon(AddInputType type);
// The 31 rows of the dialog's type list; an empty group is a separator row.
const QList<QList<AddInputType>> &inputTypeGroups();
// The label of a type's choice button inside its group's page.
QString inputTypeChoiceLabel(AddInputType type);

// File kinds of types 1 (video), 3 (image) and 14 (audio file); empty for every other type.
const QStringList &fileKindExtensions(AddInputType type);
QString fileKindFilter(AddInputType type);
QString fileKindHint(AddInputType type);
// "Video|", "Image|" or "AudioFile|" and the absolute forward-slash path of an existing file
// whose suffix one of the kinds lists (ignoring case); empty otherwise.
QString inputDescriptionForFile(const QString &path);

// The settings key of a type's recent list; empty for a type that keeps none.
QString recentFilesKey(AddInputType type);
constexpr int kMaxRecentFiles = 30;
// Puts path (native separators) at the front of the type's list, without duplicates, at most 30.
void rememberRecentFile(AddInputType type, const QString &path);
// The same without the migration step (the path forms' own lists).
void rememberRecentPath(AddInputType type, const QString &path);
// Moves the lists of the older key layout to the current keys once.
void migrateRecentFiles(QSettings &settings);
// Stores texts as the type's list (an empty list when texts is empty).
void storeRecentFiles(AddInputType type, const QStringList &texts);
QStringList recentFiles(AddInputType type);

} // namespace kelm::ui

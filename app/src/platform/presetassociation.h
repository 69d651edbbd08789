// The association of preset files (".vask") with a copy of the program that was not installed,
// for the current user only, through the freedesktop.org files in the user's folders: a
// shared-mime-info type, a desktop entry and the default application in mimeapps.list. Nothing
// is written unless the operator asks. GUI thread.
#pragma once

#include <QString>

namespace kelm::platform {

inline constexpr char presetMimeType[] = "application/x-vask-preset";
inline constexpr char presetDesktopId[] = "vask-preset.desktop";

// The type definition and the desktop entry registerPresetAssociation writes.
QByteArray presetMimeXml(const QString &description);
QByteArray presetDesktopEntry(const QString &executable);

// The Exec line of the desktop entry that opens ".vask" files for this user now (the default
// application of the preset type, else the first entry that lists the type), or empty.
QString presetOpenCommand();
// Whether the program of the current open command is this executable.
bool isPresetAssociatedWith(const QString &executable);
// The desktop id this user chose as the preset type's default application, or empty.
QString presetUserChoiceProgId();
// Writes the type, the desktop entry and the default application for this user; false with the
// reason when a file cannot be written (files written before stay).
bool registerPresetAssociation(const QString &executable, const QString &description, QString *error = nullptr);
// Removes this user's registration when it points at this executable; false with the reason
// otherwise. Another program's claim on the type is left alone.
bool unregisterPresetAssociation(const QString &executable, QString *error = nullptr);

// The program of an Exec line: the text in its opening double quotes (with the escapes of the
// desktop entry format undone), else the text before the first blank; empty for "" or an
// unclosed quote.
QString commandProgram(const QString &command);
// Whether two paths name the same file; an empty path never matches.
bool samePath(const QString &a, const QString &b);

} // namespace kelm::platform

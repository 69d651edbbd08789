// Turning a presentation into one PNG picture per slide, 1920 pixels wide: LibreOffice, started
// headless with a profile folder of its own and a time limit, writes a PDF, and Poppler draws its
// pages. The pictures go to a folder per presentation version inside a per-user cache folder that
// only its owner may enter. Blocking: runs on a pool thread, never on the GUI thread; exports
// run one at a time, as they share LibreOffice's profile.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::media {

// The exported picture files in slide order; false with one operator-facing text otherwise.
// A slide that fails is skipped when another one succeeded.
bool exportSlides(const QString &presentationPath, QStringList &files, QString &error);
// Whether slides can be exported here: LibreOffice's soffice is on PATH.
bool isPowerPointInstalled();

} // namespace kelm::media

// The UI language of the run. GUI thread.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::i18n {

// A supported code, never empty: the requested one when supported, else "ko".
QString chooseLanguage(const QString &requested, const QStringList &systemLanguages);

// True when no program catalogue was needed ("ko") or it loaded.
bool installTranslator(const QString &code);

QString currentLanguage();

} // namespace kelm::i18n

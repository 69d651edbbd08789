// Which AddInput type words name the news input kinds, and how a News Bar input is made from an
// AddInput description. GUI thread (the engine's AddInput).
#pragma once

#include <QString>
#include <QStringList>

namespace kelm {
struct InputItem;
}

namespace kelm::news {

// The word equals one of the English names without regard to case, or, with every blank removed,
// one of the Korean aliases exactly.
bool matchesInputKind(const QString &word, const QStringList &englishNames, const QStringList &koreanAliases);

// "NewsBar", "News Bar", "Headline", "Headlines" or "뉴스바" (blanks removed).
bool namesNewsBar(const QString &word);

// Fills a new News Bar input from the fields after the type word: Name or Title (the last one
// counts; empty keeps the default title) and Json (Base64 of the news bar document). False with
// the message on a field it refuses; the input is then left unused.
bool fillNewsBarInput(const QString &fields, InputItem &item, QString *error);

} // namespace kelm::news

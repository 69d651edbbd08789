// The built-in title templates (a resource, with their colour variants), the families galleries
// group them by, and the one lookup of a template by built-in id or file path. Thread-safe.
#pragma once

#include "titles/titletemplate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;

namespace kelm::titles {

using Translate = std::function<QString(const QString &)>;

// Built on first use from ":/titles/builtin.json", texts translated in "BuiltinTitles".
const QList<TitleTemplate> &builtInTemplates();
// The templates of a JSON array document, each followed by its colour variants.
QList<TitleTemplate> loadTemplateArray(const QString &path, const Translate &translate);
// Appends a copy of the template with its name, texts and placeholders translated.
void translateTemplate(const TitleTemplate &source, const Translate &translate, QList<TitleTemplate> *into);

// "news", "talk", "event", "church", "sports", "live", "music", "basic".
const QStringList &familyKeys();
// The template's family when it is one of the keys (exact), else "basic".
QString familyOf(const TitleTemplate &titleTemplate);

// Template files bigger than this are refused.
inline constexpr qint64 kMaxTemplateFileBytes = 2 * 1024 * 1024;

// A built-in id (trimmed, ignoring case) or the path of a template file. A file is read again
// when its modification time or size changes; a file that failed is not read again until then.
// Null with "Title template not found: %1", "Title template cannot be opened: %1" or the
// parser's message. Templates stay alive while anyone holds them.
std::shared_ptr<const TitleTemplate> findTemplate(const QString &name, QString *error);

// The same lookup for the GUI thread: it never reads a file there. A file template not read yet,
// or changed since, is read on the thread pool and the lookup answers null with an empty error
// (*pending true) until it is read; then `loaded` runs on the application's (GUI) thread, when
// both are given and the context, a GUI-thread object, still lives. Failures of a file version are remembered as findTemplate's are.
std::shared_ptr<const TitleTemplate> findReadTemplate(const QString &name, QString *error, bool *pending = nullptr,
                                                      QObject *context = nullptr, std::function<void()> loaded = {});

} // namespace kelm::titles

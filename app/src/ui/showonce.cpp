/*
 * Remembers modeless windows in one process-wide list, where keep() adds them and find() and
 * findAll() look them up while skipping hidden or deleted ones.
 */
#include "ui/showonce.h"

#include <QByteArray>
#include <QPointer>

namespace kelm::ui::showonce {
namespace {

struct Entry
{
    QByteArray kind;
    QUuid key;
    // Turns null by itself when the window is destroyed.
    QPointer<QWidget> window;
};

QList<Entry> &entries()
{
    static QList<Entry> kept;
    return kept;
}

// A closed window is hidden at once and deleted on a later turn of the event loop.
bool isOpen(const Entry &entry)
{
    return entry.window && entry.window->isVisible();
}

} // namespace

QWidget *find(const char *kind, const QUuid &key)
{
    for (const Entry &entry : std::as_const(entries())) {
        // The kinds are compared as text, so equal names at different addresses match.
        if (entry.key == key && entry.kind == kind && isOpen(entry))
            return entry.window.data();
    }
    return nullptr;
}

QList<QWidget *> findAll(const char *kind)
{
    QList<QWidget *> open;
    for (const Entry &entry : std::as_const(entries())) {
        if (entry.kind == kind && isOpen(entry))
            open.append(entry.window.data());
    }
    return open;
}

void keep(const char *kind, const QUuid &key, QWidget *window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    QList<Entry> &kept = entries();
    // Entries of deleted windows are dropped here; until then the lookups skip them.
    kept.removeIf([](const Entry &entry) { return entry.window.isNull(); });
    kept.append(Entry{kind, key, window});
}

void present(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace kelm::ui::showonce

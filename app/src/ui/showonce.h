// One modeless window per kind and key (an input's key, or none for a window of the whole
// program): asked for again, the open window is shown, raised and activated; closing it deletes
// it, and the next request makes a new one. GUI thread.
#pragma once

#include <QList>
#include <QUuid>
#include <QWidget>

namespace kelm::ui {

namespace showonce {
// The open window of `kind` for `key`; null when there is none or it is closing.
QWidget *find(const char *kind, const QUuid &key);
// The open windows of `kind`, oldest first.
QList<QWidget *> findAll(const char *kind);
// Keeps `window` as the one of `kind` for `key`, deleted when it closes.
void keep(const char *kind, const QUuid &key, QWidget *window);
// Shows, raises and activates.
void present(QWidget *window);
} // namespace showonce

// The open window of class W for `key`, or null.
template <typename W>
W *openWindow(const QUuid &key = QUuid())
{
    // The class name is the kind: a class without its own meta-object would share its base's.
    static_assert(QtPrivate::HasQ_OBJECT_Macro<W>::Value, "a show-once window needs Q_OBJECT");
    return static_cast<W *>(showonce::find(W::staticMetaObject.className(), key));
}

// Every open window of class W, oldest first.
template <typename W>
QList<W *> openWindows()
{
    QList<W *> open;
    for (QWidget *window : showonce::findAll(W::staticMetaObject.className()))
        open.append(static_cast<W *>(window));
    return open;
}

// The open window of class W for `key` presented, else the one `make()` returns (null: none).
template <typename W, typename Make>
W *showOnce(const QUuid &key, Make &&make)
{
    W *window = openWindow<W>(key);
    if (!window) {
        window = make();
        if (!window)
            return nullptr;
        showonce::keep(W::staticMetaObject.className(), key, window);
    }
    showonce::present(window);
    return window;
}

} // namespace kelm::ui

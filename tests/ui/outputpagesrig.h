// What the output settings tests share: finding a named control of a page or dialog.
#pragma once

#include <QWidget>

namespace outputpagestest {

template<class T>
T *findNamed(QWidget *parent, const QString &name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qWarning("no child %s", qPrintable(name));
    return widget;
}

} // namespace outputpagestest

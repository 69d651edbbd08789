// Answers the next modal window of a kind, for code that blocks in exec(): the answer runs from
// inside that window's event loop once the window is visible. Test thread only.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kelm::testing {

// A modal window of another kind (one still closing) is left alone.
template <class T>
void answerNextModal(std::function<void(T *)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto *modal = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}

} // namespace kelm::testing

// The thread of a receiver's or sender's network worker: made, named and started with the
// worker moved onto it, and ended after a last call on the worker that its owner waits for.
// The owner's thread only; never from the worker's own thread.
#pragma once

#include <QThread>

namespace kelm::netvideo {

template <typename Worker>
QThread *startWorkerThread(const QString &name, Worker *worker)
{
    auto *thread = new QThread;
    thread->setObjectName(name);
    worker->moveToThread(thread);
    thread->start();
    return thread;
}

// Runs last(worker) on the worker's thread and waits for it, then ends the thread and deletes both.
template <typename Worker, typename Last>
void endWorkerThread(QThread *&thread, Worker *&worker, Last last)
{
    QMetaObject::invokeMethod(worker, [worker, last] { last(*worker); }, Qt::BlockingQueuedConnection);
    thread->quit();
    thread->wait();
    delete worker;
    delete thread;
    worker = nullptr;
    thread = nullptr;
}

} // namespace kelm::netvideo

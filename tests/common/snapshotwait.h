// Waits for a picture file that the program writes on the thread pool (snapshots): until it exists
// and loads whole, for at most timeoutMs. A null image when it never does.
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QTest>
#include <QThreadPool>

namespace kelm::testing {

inline QImage waitForWrittenImage(const QString &path, int timeoutMs = 10000)
{
    QImage image;
    (void)QTest::qWaitFor([&] {
        QThreadPool::globalInstance()->waitForDone(100);
        return QFileInfo::exists(path) && image.load(path);
    }, timeoutMs);
    return image;
}

} // namespace kelm::testing

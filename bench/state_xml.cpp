// Building the XML state document for productions of 100, 500 and 1000 inputs.
#include "api/apiserver.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace kelm;

// For each count, fills a fresh engine with synthetic inputs, then prints the mean time and length
// of repeated ApiServer::buildStateXml calls on its unchanged state.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const int count : {100, 500, 1000}) {
        Engine engine(std::make_shared<ManualClock>());
        for (int i = 0; i < count; ++i) {
            InputItem item;
            item.key = QUuid::createUuid();
            item.type = i % 2 ? 3 : 1;
            // Raw < and & are not allowed in XML text, so these titles bring escaping into the
            // timing.
            item.title = QStringLiteral("Input <%1> & \"more\"").arg(i + 1);
            item.hasAudio = i % 2;
            engine.mutableState().inputs << item;
        }
        // Fewer rounds as the count grows: 2000, 400 and 200, which is 200,000 inputs per size.
        const int rounds = 2000 / (count / 100);
        qint64 bytes = 0;
        QElapsedTimer timer;
        timer.start();
        for (int r = 0; r < rounds; ++r)
            bytes += ApiServer::buildStateXml(engine).size();
        const double ms = timer.nsecsElapsed() / 1e6 / rounds;
        std::printf("state document, %4d inputs: %8.3f ms per build, %lld characters\n", count, ms,
                    static_cast<long long>(bytes / rounds));
    }
    return 0;
}

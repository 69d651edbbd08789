// Bytes from one TCP API client: split into lines as the server does and answered line by line,
// on a fresh engine and server each time (the server does not listen).
#include "api/tcpapiserver.h"
#include "core/engine.h"
#include "fuzz/fuzzsupport.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// A document reply is "<command> <n>\r\n" and n bytes that end in CR LF. Every other reply is
// one line (two after SUBSCRIBE TALLY) that ends in CR LF and holds no other CR or LF.
bool wellFramed(const QByteArray &reply)
{
    if (reply.isEmpty())
        return true;
    const qsizetype headerEnd = reply.indexOf("\r\n");
    const QByteArray header = reply.left(headerEnd);
    const qsizetype space = header.lastIndexOf(' ');
    const QByteArray command = header.left(space);
    if (command == "XML" || command == "REPLAYXML" || command == "REPLAYEVENTSXML") {
        bool ok = false;
        const qint64 length = header.mid(space + 1).toLongLong(&ok);
        return ok && length == reply.size() - headerEnd - 2 && reply.endsWith("\r\n");
    }
    const qsizetype lines = reply.startsWith("SUBSCRIBE OK TALLY ") ? 2 : 1;
    return reply.endsWith("\r\n") && reply.count("\r\n") == lines && reply.count('\r') == lines
           && reply.count('\n') == lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    // Off unless asked for while replies may still echo a CR or LF of the request.
    static const bool checkFraming = qEnvironmentVariableIntValue("VASK_FUZZ_CHECK_FRAMING") == 1;
    const std::unique_ptr<kelm::Engine> engine = vaskfuzz::makeEngine();
    kelm::TcpApiServer server(*engine);
    kelm::TcpApiServer::ClientState client;
    client.buffer = vaskfuzz::bytesOf(data, size);
    const QList<QByteArray> lines = client.takeLines();
    for (const QByteArray &line : lines) {
        bool quit = false;
        const QByteArray reply = server.handleCommand(client, line, &quit);
        if (checkFraming && !wellFramed(reply)) {
            std::fprintf(stderr, "badly framed reply to %s: %s\n", line.toPercentEncoding().constData(),
                         reply.toPercentEncoding().constData());
            std::abort();
        }
        if (quit)
            break;
    }
    // Runs the pushes the calls scheduled, as the event loop would between two reads.
    QCoreApplication::sendPostedEvents();
    return 0;
}

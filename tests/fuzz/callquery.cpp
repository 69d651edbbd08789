// The call query of "/api?Function=...", as the HTTP and TCP APIs read it.
#include "api/apiserver.h"
#include "fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    bool found = false;
    const kelm::FunctionCall call = kelm::ApiServer::parseCallQuery(QString::fromUtf8(vaskfuzz::bytesOf(data, size)), &found);
    if (call.origin != kelm::OriginApi)
        std::abort();
    return 0;
}

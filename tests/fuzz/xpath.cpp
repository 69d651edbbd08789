// An XMLTEXT query. The first line is the expression; the rest, when there is any, is the
// document, else a small state document like the engine's.
#include "api/xpath.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vaskfuzz::setUp();
    const QString text = QString::fromUtf8(vaskfuzz::bytesOf(data, size));
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    const QString expression = lf < 0 ? text : text.left(lf);
    QString document = lf < 0 ? QString() : text.mid(lf + 1);
    if (document.isEmpty())
        document = QStringLiteral(
            "<zovo><version>0.1.29</version><inputs>"
            "<input key=\"a\" number=\"1\" type=\"Colour\" title=\"In 1\">In 1</input>"
            "<input key=\"b\" number=\"2\" type=\"Blank\" title=\"In 2\">In 2<list><item>x</item></list></input>"
            "</inputs><overlays><overlay number=\"1\"/></overlays><preview>2</preview><active>1</active></zovo>");
    const kelm::XPathResult result = kelm::xpathSelect(document, expression);
    kelm::xpathReply(QStringLiteral("XMLTEXT"), result);
    return 0;
}

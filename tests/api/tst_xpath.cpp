/*
 * Checks XPath queries over the state document against an independent reference. An engine is
 * filled with a fixed production, its document goes to a temporary file, and xmllint answers the
 * standard XPath 1.0 form of each question, while the server's XMLTEXT command answers the
 * client's form; both must agree byte for byte. Other tests give xpathSelect refused expressions,
 * small handwritten documents and very long paths, and the last one sends commands through a real
 * socket. Many expected values depend on the order in which fillXPathProduction appends its
 * inputs.
 */
#include "common/testmain.h"
#include "api/apiserver.h"
#include "api/tcpapiserver.h"
#include "api/xpath.h"
#include "core/engine.h"

#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTest>

using namespace kelm;

namespace {

// Each item gets a random key, so a row cannot spell out an expected key. The rows asking for @key
// work because xmllint and the server read documents built from the same engine.
InputItem xpathTestInput(const QString &title, int type)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = type;
    item.title = title;
    return item;
}

TitleField xpathTestField(const QString &name, TitleFieldKind kind, const QString &text)
{
    TitleField field;
    field.name = name;
    field.kind = kind;
    field.text = text;
    return field;
}

// A production whose document has empty and non-empty texts, audio and silent inputs, title
// fields, a list, quotes, slashes and brackets inside values, and untrimmed text.
void fillXPathProduction(Engine &engine)
{
    // The append order is part of the fixture, because the document numbers inputs from 1: the
    // untitled one is 1, the camera 2, the title 3, the list 4, the quoted one 5 and "a/b]" 6. A
    // new input belongs at the end, or the numbers in the rows shift.
    SwitcherState &state = engine.mutableState();
    state.inputs << xpathTestInput(QString(), 1);
    InputItem camera = xpathTestInput(QStringLiteral("Cam & <One>"), 0);
    camera.hasAudio = true;
    camera.volume = 50;
    state.inputs << camera;
    InputItem title = xpathTestInput(QStringLiteral("Lower third"), 6);
    title.titleFields << xpathTestField(QStringLiteral("Headline.Text"), TitleFieldText, QStringLiteral("a/b]"))
                      << xpathTestField(QStringLiteral("Name.Text"), TitleFieldText, QStringLiteral("김 기자"))
                      << xpathTestField(QStringLiteral("Logo.Source"), TitleFieldImage, QStringLiteral("/img/logo.png"));
    state.inputs << title;
    InputItem list = xpathTestInput(QStringLiteral("Clips"), 8);
    list.listItems << QStringLiteral("/v/a.mp4") << QStringLiteral("/v/b.mp4") << QStringLiteral("/v/c.mp4");
    list.selected = 1;
    state.inputs << list;
    InputItem quoted = xpathTestInput(QStringLiteral("It's \"quoted\""), 1);
    quoted.hasAudio = true;
    state.inputs << quoted;
    state.inputs << xpathTestInput(QStringLiteral("a/b]"), 1);
    // Output, preview and overlays name inputs by key. The list holds copies, but a copy has the
    // same key, so the local items still point at the right entries.
    state.output = camera.key;
    state.preview = list.key;
    // Overlay index 1 is left unset, so that overlay number 2 has the empty text some rows ask
    // for.
    state.overlays[0].input = title.key;
    state.overlays[0].state = 1;
    state.overlays[2].input = quoted.key;
    state.overlays[2].state = 2;
    // The blanks on both sides would vanish if any stage trimmed the text.
    state.dynamicValues[0] = QStringLiteral("  spaced  ");
    state.transitionButtons[1].duration = 750;
}

// Count and string value of a standard XPath 1.0 node-set expression, as xmllint evaluates it.
bool xpathReference(const QString &file, const QString &nodeSet, int *count, QString *value, QString *error)
{
    QProcess lint;
    // One run answers both questions. For a node-set, string() gives the value of its first node,
    // so /zovo/active prints "1|2" and a path without a match prints "0|". The count is what tells
    // a missing node from one that is there but empty.
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--xpath"), QStringLiteral("concat(count(%1), '|', string(%1))").arg(nodeSet), file});
    // An xmllint that cannot be started ends here too, since waitForFinished() then returns false.
    // The exit status and code mean something only once the process has finished.
    if (!lint.waitForFinished(10000) || lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0) {
        *error = QString::fromUtf8(lint.readAllStandardError());
        return false;
    }
    QString out = QString::fromUtf8(lint.readAllStandardOutput());
    // Takes off one line end at most. Trimming would also eat blanks that belong to the value.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    // The count is made of digits, so the first bar is the separator even when the value contains
    // bars of its own.
    const qsizetype bar = out.indexOf(QLatin1Char('|'));
    *count = out.left(bar).toInt();
    *value = out.mid(bar + 1);
    return true;
}

// Runs the command without a socket. Each call has its own client state, so nothing carries over
// from one question to the next, and the answer includes its line end.
QByteArray xmlTextAnswer(TcpApiServer &server, const QString &expression)
{
    TcpApiServer::ClientState client;
    bool quit = false;
    return server.handleCommand(client, "XMLTEXT " + expression.toUtf8(), &quit);
}

} // namespace

class XPathTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row: the expression as a client sends it, and the same question in standard XPath 1.0
    // (where the subset differs: positions after "//" count over the whole document, text() is the
    // first non-empty string value). Found when the reference selects something.
    void matchesXmllint_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("reference");
        // The name is passed as an argument because addRow() takes a printf format. The
        // expressions go through UTF-8 for the rows with Korean text.
        const auto row = [](const char *name, const char *expression, const char *reference) {
            QTest::addRow("%s", name) << QString::fromUtf8(expression) << QString::fromUtf8(reference);
        };
        row("absolute child path", "/zovo/version", "/zovo/version");
        row("first step without slash", "zovo/edition", "/zovo/edition");
        row("blanks around the expression", "   /zovo/preview  ", "/zovo/preview");
        row("attribute by attribute value", "//input[@number='2']/@title", "//input[@number='2']/@title");
        row("escaped characters come back plain", "//input[@number='2']/@shortTitle", "//input[@number='2']/@shortTitle");
        row("blanks around every part", "//input[ @number = \"3\" ] / @key", "//input[@number='3']/@key");
        // In standard XPath a position after "//" counts among the children of each parent. The
        // parentheses gather the nodes of the whole document first, which is how the subset
        // counts.
        row("last() over the document", "//input[last()]/@key", "(//input)[last()]/@key");
        row("position over the document", "//input[2]/@title", "(//input)[2]/@title");
        row("position among one parent's children", "/zovo/inputs/input[4]/list/item[2]",
            "/zovo/inputs/input[4]/list/item[2]");
        row("position past the end", "//input[99]", "(//input)[99]");
        // Predicates apply from left to right, and this row and the next swap them: the first
        // takes the second of the inputs that have the attribute, the other takes input 2 and then
        // tests it for the attribute.
        row("position after attribute filter", "//input[@muted][2]/@number", "(//input[@muted])[2]/@number");
        row("attribute filter after position", "//input[2][@muted]/@title", "(//input)[2][@muted]/@title");
        row("attribute present", "//*[@selected]", "//*[@selected]");
        row("attribute equals on a list item", "//list/item[@selected='true']", "//list/item[@selected='true']");
        row("descendant step inside a path", "/zovo//item[last()]", "(/zovo//item)[last()]");
        // The count restarts at each input, so the answer comes from the first input with four
        // descendants. The reference names that as input 4, the list with its three clips.
        row("descendant positions count per context node", "/zovo/inputs/input//*[4]", "((//input)[4]//*)[4]");
        row("wildcard with position", "/zovo/inputs/*[3]/@type", "/zovo/inputs/*[3]/@type");
        row("wildcard last", "/zovo/*[last()]", "/zovo/*[last()]");
        row("element text may be empty", "//overlay[@number='2']", "//overlay[@number='2']");
        row("overlay holds its input number", "//overlay[@number='1']", "//overlay[@number='1']");
        // The first input has an empty title, and it is still the answer: only text() passes over
        // empty values.
        row("first attribute may be empty", "/zovo/inputs/input/@title", "/zovo/inputs/input/@title");
        row("text of an element with children", "//input[@number='3']", "//input[@number='3']");
        row("text() skips empty elements", "//input/text()", "(//input[string-length(.) > 0])[1]");
        row("text() over empty elements only", "//overlay[@number='2']/text()",
            "//overlay[@number='2'][string-length(.) > 0]");
        // "//" includes the context node, so zovo itself is the first candidate with text and the
        // answer is its whole string value.
        row("text() after // reads the context node itself", "zovo//text()", "/zovo[string-length(.) > 0]");
        row("text is not trimmed", "//dynamic/value1", "//dynamic/value1");
        row("child text predicate", "//input[text='a/b]']/@number", "//input[text='a/b]']/@number");
        row("child text predicate, Korean", "//input[text=\"김 기자\"]/@title", "//input[text='김 기자']/@title");
        row("slash and bracket inside a literal", "//input[@title='a/b]']/@number", "//input[@title='a/b]']/@number");
        // The subset ends the literal at the last quote before the bracket, so quotes inside need
        // no escaping. XPath 1.0 cannot write both kinds of quote in one literal, so the reference
        // joins two with concat().
        row("literal taken between outer quotes", "//input[@title=\"It's \"quoted\"\"]/@number",
            "//input[@title=concat(\"It's \", '\"quoted\"')]/@number");
        row("title attribute is not a child", "//input[title='Clips']", "//input[title='Clips']");
        row("several predicates", "//text[@index][@name='Name.Text'][1]", "(//text[@index][@name='Name.Text'])[1]");
        row("predicates on two steps", "/zovo/inputs[1]/input[@number='6']/@title",
            "/zovo/inputs[1]/input[@number='6']/@title");
        // The document node has no attributes, so this finds nothing, whereas standard XPath would
        // select every title.
        row("lone attribute step looks at the document", "//@title", "/@title");
        row("missing element", "/zovo/nothing", "/zovo/nothing");
        row("missing attribute", "//input/@nothing", "//input/@nothing");
        row("names are case-sensitive", "/ZOVO", "/ZOVO");
        // Standard XPath reads the dot as the node itself. Here it is an element name, and as no
        // XML element can be called that, nothing is found.
        row("lone dot is a plain name", "/zovo/.", "/zovo/*[name()='.']");
        row("nested attribute", "/zovo/audio/busA/@volume", "/zovo/audio/busA/@volume");
        row("transition duration", "//transition[@number='2']/@duration", "//transition[@number='2']/@duration");
        row("whole document text", "/zovo", "/zovo");
    }
    void matchesXmllint()
    {
        QFETCH(QString, expression);
        QFETCH(QString, reference);
        Engine engine(std::make_shared<ManualClock>());
        fillXPathProduction(engine);
        TcpApiServer server(engine);

        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(ApiServer::buildStateXml(engine).toUtf8());
        // xmllint reads the file from another process, so the buffered bytes must be written out
        // first.
        file.flush();
        int count = 0;
        QString value, error;
        QVERIFY2(xpathReference(file.fileName(), reference, &count, &value, &error), qPrintable(error));

        // The count decides, not the value: an empty attribute that exists is answered with
        // "XMLTEXT OK " and nothing after the blank.
        const QByteArray expected = count > 0 ? "XMLTEXT OK " + value.toUtf8() + "\r\n"
                                              : QByteArray("XMLTEXT ER XML Entry Not Found\r\n");
        QCOMPARE(xmlTextAnswer(server, expression), expected);
    }

    void invalidExpressions_data()
    {
        QTest::addColumn<QString>("expression");
        // Several rows are valid XPath 1.0 but outside the subset: position 0, which would merely
        // select nothing, comparisons with unquoted numbers, operators other than "=", and
        // functions such as position(). An attribute or text() step must come last and takes no
        // predicates.
        const char *const rows[] = {
            "", "   ", "/", "//", "///zovo", "//input/", "/zovo//", "/zovo/ /version",
            "//input[@number=2]/@title", "//input[0]", "//input[-1]", "//input[]",
            "//input/@title/x", "//input/text()/x", "//@title[1]", "//input/text()[1]",
            "//input[position()=1]", "//input[a!='x']", "//input[a<3]", "//input[@='x']", "//input[='x']",
            "//input[@number='2'", "//input]", "//input[1]]", "//input[[1]]", "//input[@title='x]",
            "//input[1]x", "//input [1] [2] x", "node()", "//a b", "//@", "//1abc", "//@ title",
            "//input[@title='x\"]", "//input[title=x]", "//in(put",
        };
        // The running number gives every row a name of its own, including the empty and the blank
        // expression.
        int index = 0;
        for (const char *expression : rows)
            QTest::addRow("%d: %s", ++index, expression) << QString::fromUtf8(expression);
    }
    void invalidExpressions()
    {
        QFETCH(QString, expression);
        Engine engine(std::make_shared<ManualClock>());
        fillXPathProduction(engine);
        TcpApiServer server(engine);
        QCOMPARE(xmlTextAnswer(server, expression), QByteArray("XMLTEXT ER Invalid XPath expression.\r\n"));
        // Asked directly, the selector must refuse the expression as well and leave the value
        // empty, so the refusal does not depend on the command's own handling.
        const XPathResult direct = xpathSelect(ApiServer::buildStateXml(engine), expression);
        QCOMPARE(direct.status, int(XPathResult::Invalid));
        QCOMPARE(direct.value, QString());
    }

    // Documents other than the state document: what the reader resolves, ignores or stops at.
    void documentReading_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expression");
        // The status is 0 in the rows that find a node and 1 in those that find none.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("value");
        // The unfinished tag ends the reading, but both b elements are complete by then, so last()
        // is the second one.
        QTest::addRow("malformed tail keeps what was read")
            << "<a><b>1</b><b>2</b><c" << "//b[last()]" << 0 << "2";
        // Reading stops at the doubled "<", so the second b is not seen and the answer is "not
        // found" rather than an error.
        QTest::addRow("nothing after the error")
            << "<a><b>1</b><<b>2</b></a>" << "//b[2]" << 1 << "";
        // The parts join in document order: x<y from the CDATA section, nothing from the comment
        // and the processing instruction, then & and A (character 65) from b.
        QTest::addRow("cdata, entities and comments")
            << "<a><![CDATA[x<y]]><!-- c --><b>&amp;&#65;</b><?pi x?></a>" << "/a" << 0 << "x<y&A";
        // One blank before and one after the empty b make a value of two blanks, which counts as
        // non-empty for text().
        QTest::addRow("whitespace is text") << "<a> <b/> </a>" << "/a/text()" << 0 << "  ";
        QTest::addRow("element local name, attribute qualified name")
            << "<p:a xmlns:p='urn:x' p:x='1'/>" << "/a/@p:x" << 0 << "1";
        // In document order the a elements are the root, 2, 3 and 4, so the third has id 3.
        // Counted per parent, as the standard does, no element would be third.
        QTest::addRow("descendant position counts the whole subtree")
            << "<a><a id='2'><a id='3'/></a><a id='4'/></a>" << "//a[3]/@id" << 0 << "3";
        QTest::addRow("empty document") << "" << "/a" << 1 << "";
    }
    void documentReading()
    {
        QFETCH(QString, document);
        QFETCH(QString, expression);
        QFETCH(int, status);
        QFETCH(QString, value);
        const XPathResult result = xpathSelect(document, expression);
        QCOMPARE(result.status, status);
        QCOMPARE(result.value, value);
        QCOMPARE(result.error, QString());
    }

    // Hostile expressions stay cheap: repeated "//" steps over a deep document and a long row of
    // predicates (each used to cost the whole rest of the text or multiply the node list).
    void hostileExpressions()
    {
        // Thirty nested elements numbered from the outside in, so the d of an answer tells how
        // deep the path got.
        QString deep;
        for (int d = 1; d <= 30; ++d)
            deep += QStringLiteral("<n d='%1'>").arg(d);
        for (int d = 1; d <= 30; ++d)
            deep += QStringLiteral("</n>");
        // Every "//n" goes down at least one level. After twenty steps the elements 20 to 30
        // remain, and the value comes from the first of them.
        const XPathResult nested = xpathSelect(deep, QStringLiteral("//n").repeated(20) + QStringLiteral("/@d"));
        QCOMPARE(nested.status, int(XPathResult::Found));
        QCOMPARE(nested.value, QStringLiteral("20"));
        // After 29 steps only the elements 29 and 30 are left, and the first gives 29.
        const XPathResult anyName = xpathSelect(deep, QStringLiteral("//*").repeated(29) + QStringLiteral("[1]/@d"));
        QCOMPARE(anyName.status, int(XPathResult::Found));
        QCOMPARE(anyName.value, QStringLiteral("29"));

        // An expression of about a million characters. Each [1] keeps the single node, so the
        // answer is still x.
        const XPathResult predicates = xpathSelect(QStringLiteral("<a>x</a>"),
                                                   QStringLiteral("/a") + QStringLiteral("[1] ").repeated(250000));
        QCOMPARE(predicates.status, int(XPathResult::Found));
        QCOMPARE(predicates.value, QStringLiteral("x"));
    }

    void xmlTextOverTheWire()
    {
        Engine engine(std::make_shared<ManualClock>());
        fillXPathProduction(engine);
        TcpApiServer server(engine);
        QString error;
        // Port 0 lets the system choose a free port, which serverPort() then reports.
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, true, &error), qPrintable(error));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
        QVERIFY(socket.waitForConnected(5000));
        // Waits by running the event loop, because the server lives in this same thread and could
        // not answer during a blocking wait. After five seconds without a line the result is
        // empty, which fails the comparison.
        const auto nextLine = [&socket] {
            return QTest::qWaitFor([&socket] { return socket.canReadLine(); }, 5000) ? socket.readLine() : QByteArray();
        };
        // The greeting must be read first, or every later reply would be compared with the wrong
        // command.
        QVERIFY(nextLine().startsWith("VERSION OK "));
        // Five commands in one write, with both kinds of line end: the replies must come one per
        // command and in order. Command names are case-sensitive, and the refusal repeats the name
        // as it was sent.
        socket.write("XMLTEXT //input[@number='5']/@title\r\nXMLTEXT\nXMLTEXT /zovo/none\nxmltext /zovo\n"
                     "XMLTEXT /zovo/active\n");
        QCOMPARE(nextLine(), QByteArray("XMLTEXT OK It's \"quoted\"\r\n"));
        QCOMPARE(nextLine(), QByteArray("XMLTEXT ER Invalid XPath expression.\r\n"));
        QCOMPARE(nextLine(), QByteArray("XMLTEXT ER XML Entry Not Found\r\n"));
        QCOMPARE(nextLine(), QByteArray("xmltext ER Unknown Command\r\n"));
        QCOMPARE(nextLine(), QByteArray("XMLTEXT OK 2\r\n"));
        // Each query reads a fresh document.
        engine.mutableState().output = engine.state().inputs.at(3).key;
        socket.write("XMLTEXT /zovo/active\n");
        // Index 3 is the fourth input, and the document counts from 1.
        QCOMPARE(nextLine(), QByteArray("XMLTEXT OK 4\r\n"));
        // A caller-set value with line breaks stays one reply line.
        engine.mutableState().inputs[4].title = QStringLiteral("a\r\nTALLY OK 111\nb");
        socket.write("XMLTEXT //input[@number='5']/@title\nVERSION\n");
        // Each line break, the two-character one included, becomes a single blank. The VERSION
        // reply right behind it shows that no additional line slipped in.
        QCOMPARE(nextLine(), QByteArray("XMLTEXT OK a TALLY OK 111 b\r\n"));
        QVERIFY(nextLine().startsWith("VERSION OK "));
    }
};

VASK_TEST_CLASS(XPathTest)
#include "tst_xpath.moc"

// The titles pages on the HTTP API: the list and title pages with every value escaped, the form's
// Update and AddPreset actions, the preset links, the refusal of requests from other sites, and a
// headless Chromium that edits a title whose new text then shows in the program snapshot.
#include "api/apiserver.h"
#include "api/headlesschromium.h"
#include "api/titlespages.h"
#include "common/enginerig.h"
#include "common/snapshotwait.h"
#include "common/testmain.h"
#include "core/kinds/titleservices.h"
#include "core/namelimits.h"
#include "core/snapshotpaths.h"
#include "core/titles/titlefunctionsmodule.h"
#include "media/titlesource.h"
#include "titles/titlerenderer.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

using namespace kelm;
using kelm::testing::EngineRig;
using kelm::testing::HeadlessChromium;

namespace {

// The defaults stand for "no answer": when a request times out, send() returns this untouched, and
// status 0 then fails the caller's comparison with 200, 403 and so on.
struct PageAnswer
{
    int status = 0;
    QString contentType;
    QString body;
};

// One SetText call as the wrapper in TitlesRig saw it. It is recorded before the wrapper decides,
// so refused calls are listed too.
struct SetTextCall
{
    QString field;
    QString value;
};

using PageHeaders = QList<std::pair<QByteArray, QByteArray>>;

// Input 1 "Cam", input 2 the title "Card" with the text fields Headline.Text and Name, an image
// field Logo and a colour field Back, behind the HTTP API on loopback. SetText calls are
// recorded; the value "fail" is refused and "remove" removes the title.
struct TitlesRig : EngineRig
{
    // The base class is built before the members, so the engine already exists when this
    // initialiser dereferences it, and it is still there when the server is destroyed.
    std::unique_ptr<ApiServer> server = std::make_unique<ApiServer>(*engine);
    QNetworkAccessManager network;
    // Scheme, host and port without a trailing slash, because the paths given to send() start with
    // one. It can only be set after listen(), when the port is known.
    QString base;
    QList<SetTextCall> setTexts;

    // Builds the inputs first, then the SetText function and the wrapper around it, and opens the
    // server last, so that no request meets a half-built rig.
    TitlesRig()
    {
        // The order of these two calls matters. The tests reach the title as input(2) and key(2),
        // counted from 1, while the wrapper removes it with removeAt(1), counted from 0.
        addInput(QStringLiteral("Cam"));
        addInput(QStringLiteral("Card"), InputKind::Title);
        // The order of this table is the field order that the tests rely on: field(0) is the
        // headline, field(2) the image, and a preset row has its columns in the same order.
        const struct
        {
            const char *name;
            TitleFieldKind kind;
            const char *text;
        } fields[] = {{"Headline.Text", TitleFieldText, "red"},
                      {"Name", TitleFieldText, "Kim"},
                      {"Logo", TitleFieldImage, "/media/logo.png"},
                      {"Back", TitleFieldColour, ""}};
        for (const auto &f : fields) {
            TitleField field;
            field.name = QString::fromLatin1(f.name);
            field.kind = f.kind;
            field.text = QString::fromLatin1(f.text);
            // The colour is red 0x11, green 0x22, blue 0x33 and alpha 0x44. In a preset it reads
            // #44112233, since the alpha comes first there. Four different values would show any
            // mix-up of the channels.
            if (f.kind == TitleFieldColour)
                field.colour = QColor(0x11, 0x22, 0x33, 0x44);
            input(2).titleFields << field;
        }
        addModule<TitleFunctionsModule>();
        // Records each call first and then decides: "fail" and "remove" end here without reaching
        // the wrapped function, and any other value goes on to it and really changes the field.
        engine->functions().wrap(QStringLiteral("SetText"), [this](const FunctionCall &call, const auto &inner) {
            setTexts << SetTextCall{call.selectedName, call.value};
            // The message holds angle brackets, an ampersand and double quotes, so
            // valuesAreEscaped() can check the escaping of all of them in an error shown on the
            // page.
            if (call.value == QLatin1String("fail"))
                return functionFailed(QStringLiteral("Refused <now> & \"always\"."));
            if (call.value == QLatin1String("remove")) {
                // The call reports success although its title is gone, so the page code has to
                // notice by itself that the key no longer leads to an input.
                engine->mutableState().inputs.removeAt(1);
                return functionSucceeded();
            }
            return inner(call);
        });
        // Without this a proxy configured on the machine could receive the loopback requests.
        network.setProxy(QNetworkProxy::NoProxy);
        QString error;
        // Port 0 lets the system pick a free port, so parallel runs do not collide. A failure ends
        // the program, as no test could go on without the server.
        if (!server->listen(QStringLiteral("127.0.0.1"), 0, &error))
            qFatal("%s", qPrintable(error));
        base = QStringLiteral("http://127.0.0.1:%1").arg(server->port());
    }
    QString keyText() const { return key(2).toString(QUuid::WithoutBraces); }
    // The path already contains a query, so callers add further parameters with "&", as in
    // "&preset=1".
    QString titlePath() const { return QStringLiteral("/titles/?key=") + keyText(); }
    // Counts from 0, unlike input(). It needs the title to be there, so it must not be called once
    // the value "remove" has been sent.
    TitleField &field(int i) { return input(2).titleFields[i]; }

    // Sends one request and runs the event loop until it is finished, which lets the server in
    // this same process answer it. Redirects are followed: a form that went through is answered
    // with 303, and the caller sees the page behind it with status 200.
    PageAnswer send(const QString &path, const QByteArray &verb = "GET", const QByteArray &body = {},
                const PageHeaders &headers = {})
    {
        QNetworkRequest request(QUrl(base + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        QNetworkReply *reply = network.sendCustomRequest(request, verb, body);
        PageAnswer answer;
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            return answer;
        // Answers such as 401, 403 and 405 finish the reply as well, with their status and body,
        // so the tests read these and never look at the reply's network error.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        answer.body = QString::fromUtf8(reply->readAll());
        reply->deleteLater();
        return answer;
    }
    PageAnswer post(const QByteArray &form, const PageHeaders &headers = {})
    {
        return send(titlePath(), "POST", form, headers);
    }
};

// The program's own title renderer for as long as it lives.
struct ProgramTitleRenderer
{
    // Declare it before the objects that draw titles. Locals are destroyed in reverse order, so
    // the services then stay installed until the last of those objects is gone.
    ProgramTitleRenderer() { titles::installRenderer(titles::rendererServices()); }
    ~ProgramTitleRenderer() { titles::installRenderer({}); }
};

// A title picture over black, as the program shows it; black while there is none.
QImage overBlack(const QImage &title, QSize size)
{
    // The result has the requested size even for a null title, so it can go straight to
    // meanDifference(), which needs pictures of equal size. A title of another size is stretched
    // to fit.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    if (!title.isNull())
        painter.drawImage(QRect(QPoint(0, 0), size), title);
    return picture;
}

// The title as the renderer draws it with its headline set to `text`, over black.
QImage titleOnBlack(const InputItem &title, const QString &text, QSize size, qint64 clockMs)
{
    // The text is changed in a copy, so drawing an expected picture leaves the engine's input
    // alone. Index 0 is the headline in the rig's field table. When no template is found the
    // result is a null image, which the caller has to check.
    InputItem copy = title;
    copy.titleFields[0].text = text;
    QString error;
    const titles::TemplatePtr found = titles::findTemplate(copy, &error);
    if (!found)
        return QImage();
    return overBlack(titles::renderTitle(*found, copy, size, clockMs, QDateTime::currentDateTime(), 25.0), size);
}

// The mean difference of two pictures of one size, per channel, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    // Both pictures are brought to one format without alpha, so only the visible colours count.
    // The loops take their bounds from the first picture, so the second must be as large, and
    // neither may be empty because the sum is divided by the pixel count.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // For 640 x 360 the divisor is 691200. A mean of 0.5 is then a sum of 345600, about 452 pixels
    // turned from black to white at 765 each, and a mean of 0.2 is a sum of 138240.
    return double(sum) / (3.0 * x.width() * x.height());
}

} // namespace

// Each test function builds its own TitlesRig, and so does each data row, so presets, recorded
// calls and access settings never carry over from one case to the next.
class TitlesPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sends Qt's standard paths to test locations for the whole run, away from the user's own
    // folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Without the key of a title input the list page answers, and the titles route reads no call
    // from the query.
    void listPage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addRow("bare") << "/titles";
        QTest::addRow("slash") << "/titles/";
        // The key exists only once the rig is built, after this table, so %1 holds its place and
        // listPage() fills it in. The key is valid but belongs to an input that is not a title.
        QTest::addRow("key of a colour input") << "/titles/?key=%1";
        QTest::addRow("bad key") << "/titles/?key=nonsense";
        QTest::addRow("function in the query") << "/titles?Function=Cut&Input=1";
    }
    void listPage()
    {
        QFETCH(QString, path);
        TitlesRig rig;
        // With an input in preview, a Cut taken from the query would have something to bring to
        // the output. The last check, that the output is still null, therefore means something.
        rig.engine->mutableState().preview = rig.key(1);
        // A second title after the first shows that the list prints input numbers and not
        // positions among the titles: the links read 2 and 3, as the colour input holds number 1.
        rig.addInput(QStringLiteral("Lower third"), InputKind::Title);
        const PageAnswer answer = rig.send(path.replace(QLatin1String("%1"), rig.key(1).toString(QUuid::WithoutBraces)));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.contentType, QStringLiteral("text/html; charset=utf-8"));
        QVERIFY2(answer.body.contains(QStringLiteral("<a href=\"/titles/?key=%1\">2 Card</a>").arg(rig.keyText())),
                 qPrintable(answer.body));
        QVERIFY(answer.body.contains(QStringLiteral("<a href=\"/titles/?key=%1\">3 Lower third</a>")
                                         .arg(rig.key(3).toString(QUuid::WithoutBraces))));
        QVERIFY(!answer.body.contains(QLatin1String("Cam")));
        QVERIFY(rig.state().output.isNull());
    }

    // Every title, field name, text, preset and message is escaped where the page shows it, and
    // nothing from the query comes back.
    void valuesAreEscaped()
    {
        TitlesRig rig;
        rig.input(2).title = QStringLiteral("<script>alert('t')</script> & \"Co\"");
        // Put into the page raw, this text would close the value attribute and its tag and start a
        // script element.
        rig.field(0).text = QStringLiteral("\"><script>alert(1)</script>");
        rig.field(1).name = QStringLiteral("N<a&b>\"");
        rig.input(2).titlePresets = {{QStringLiteral("<script>x</script>"), QStringLiteral("\"q\"")}};

        const PageAnswer list = rig.send(QStringLiteral("/titles?key=<script>alert(2)</script>"));
        QVERIFY(!list.body.contains(QLatin1String("<script")));
        // The single quotes stay as they are. Only angle brackets, ampersands and double quotes
        // are replaced, which is enough because the page puts its attribute values in double
        // quotes.
        QVERIFY(list.body.contains(QStringLiteral("&lt;script&gt;alert('t')&lt;/script&gt; &amp; &quot;Co&quot;")));

        const PageAnswer page = rig.send(rig.titlePath() + QStringLiteral("&x=<script>alert(3)</script>"));
        QCOMPARE(page.status, 200);
        QVERIFY2(!page.body.contains(QLatin1String("<script")), qPrintable(page.body));
        QVERIFY(page.body.contains(
            QStringLiteral("<title>&lt;script&gt;alert('t')&lt;/script&gt; &amp; &quot;Co&quot;</title>")));
        QVERIFY(page.body.contains(QStringLiteral("value=\"&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\"")));
        // The box is named "txt" plus the field name. A browser undoes the escaping before it
        // posts the name, so the server has to match the plain field name.
        QVERIFY(page.body.contains(QStringLiteral("<label>N&lt;a&amp;b&gt;&quot;</label><input type=\"text\" "
                                                  "name=\"txtN&lt;a&amp;b&gt;&quot;\"")));
        QVERIFY(page.body.contains(QStringLiteral("<span>&lt;script&gt;x&lt;/script&gt;, &quot;q&quot;</span>")));
        // Image and colour fields have no text box.
        QCOMPARE(page.body.count(QLatin1String("<input type=\"text\"")), 2);

        // A refused SetText's message is escaped too; the escaped field name matches once posted.
        const PageAnswer failed = rig.post("action=Update&txtN%3Ca%26b%3E%22=fail");
        QVERIFY(failed.body.contains(QStringLiteral(
            "<p style=\"color:#e5484d\">Refused &lt;now&gt; &amp; &quot;always&quot;.<br></p>")));
        // The headline was not in the form, so just one call is made. Its field name is decoded
        // from the posted form: %3C, %26, %3E and %22 become <, &, > and a double quote.
        QCOMPARE(rig.setTexts.size(), 1);
        QCOMPARE(rig.setTexts.first().field, QStringLiteral("N<a&b>\""));
    }

    // Update sends SetText for each posted text that differs from the field's, and only those.
    void updateSendsChangedFields_data()
    {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QStringList>("sent"); // "field=value" in field order
        QTest::addColumn<QString>("headline");
        QTest::addRow("unchanged") << QByteArray("action=Update&txtHeadline.Text=red&txtName=Kim") << QStringList{}
                                   << "red";
        QTest::addRow("one changed") << QByteArray("action=Update&txtHeadline.Text=blue&txtName=Kim")
                                     << QStringList{"Headline.Text=blue"} << "blue";
        // An empty value is a change and is sent, while a box missing from the form, as in the
        // next row, leaves its field alone. The two cases must not be treated alike.
        QTest::addRow("emptied") << QByteArray("action=Update&txtHeadline.Text=&txtName=Kim")
                                 << QStringList{"Headline.Text="} << "";
        QTest::addRow("missing keeps its text") << QByteArray("action=Update&txtName=Lee") << QStringList{"Name=Lee"}
                                                << "red";
        // Form decoding has to turn "+" into a blank before it resolves %2B. In the other order
        // "a+b%2Bc" would become "a b c" and not "a b+c".
        QTest::addRow("plus is a blank, an encoded plus stays")
            << QByteArray("action=Update&txtHeadline.Text=a+b%2Bc&txtName=Kim") << QStringList{"Headline.Text=a b+c"}
            << "a b+c";
        // Each of the two syllables is three bytes in UTF-8, so the bytes have to be put together
        // again before they are read as text.
        QTest::addRow("UTF-8") << QByteArray("action=Update&txtHeadline.Text=%ED%95%9C%EA%B8%80")
                               << QStringList{QStringLiteral("Headline.Text=한글")} << QStringLiteral("한글");
        // The headline comes first and is refused, yet the name is still sent. The headline stays
        // "red" because the wrapper returns before the real SetText runs.
        QTest::addRow("a refusal keeps the others going")
            << QByteArray("action=Update&txtHeadline.Text=fail&txtName=Lee")
            << QStringList{"Headline.Text=fail", "Name=Lee"} << "red";
        QTest::addRow("other action") << QByteArray("action=Cut&txtHeadline.Text=blue") << QStringList{} << "red";
        QTest::addRow("no action") << QByteArray("txtHeadline.Text=blue") << QStringList{} << "red";
        // The name fits an existing field, but one of the image kind. No call may be made for it,
        // and the check of field(2) in the test shows that its path stays the same.
        QTest::addRow("image field ignored") << QByteArray("action=Update&txtLogo=/etc/passwd") << QStringList{}
                                             << "red";
    }
    void updateSendsChangedFields()
    {
        QFETCH(QByteArray, form);
        QFETCH(QStringList, sent);
        QFETCH(QString, headline);
        TitlesRig rig;
        const PageAnswer answer = rig.post(form);
        QCOMPARE(answer.status, 200);
        QStringList seen;
        for (const SetTextCall &call : std::as_const(rig.setTexts))
            seen << call.field + QLatin1Char('=') + call.value;
        // Comparing the whole lists checks the number of calls, their order and their values at
        // once.
        QCOMPARE(seen, sent);
        QCOMPARE(rig.field(0).text, headline);
        QCOMPARE(rig.field(2).text, QStringLiteral("/media/logo.png"));
        // The page answered shows the state after the calls.
        QVERIFY(answer.body.contains(QStringLiteral("name=\"txtHeadline.Text\" value=\"%1\"").arg(headline.toHtmlEscaped())));
    }

    // AddPreset stores the form as one CSV line, colour in #aarrggbb; the links apply and remove.
    void presets()
    {
        TitlesRig rig;
        PageAnswer answer = rig.post("action=AddPreset&txtHeadline.Text=a%22b&txtName=c");
        QCOMPARE(answer.status, 200);
        // Storing a preset leaves the title itself alone: no SetText is sent and the headline
        // keeps its old text, although the form held another.
        QVERIFY(rig.setTexts.isEmpty());
        QCOMPARE(rig.field(0).text, QStringLiteral("red"));
        // The two texts come from the form, with %22 decoded to a double quote. The image and the
        // colour have no box in the form, so their columns take the values the title has now.
        const QList<QStringList> first{{"a\"b", "c", "/media/logo.png", "#44112233"}};
        QCOMPARE(rig.input(2).titlePresets, first);
        QVERIFY(answer.body.contains(QStringLiteral("<span>a&quot;b, c, /media/logo.png, #44112233</span>")));
        // Preset numbers in the links count from 0.
        QVERIFY(answer.body.contains(QStringLiteral("<a href=\"/titles/?key=%1&preset=0&action=delete\">X</a>")
                                         .arg(rig.keyText())));
        QVERIFY(rig.post("action=AddPreset&txtHeadline.Text=green&txtName=d").status == 200);
        QCOMPARE(rig.input(2).titlePresets.size(), 2);

        answer = rig.send(rig.titlePath() + QStringLiteral("&preset=1"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(rig.field(0).text, QStringLiteral("green"));
        QCOMPARE(rig.field(1).text, QStringLiteral("d"));
        // Out of range: nothing happens and nothing is shown.
        answer = rig.send(rig.titlePath() + QStringLiteral("&preset=7"));
        QCOMPARE(answer.status, 200);
        QCOMPARE(rig.input(2).titlePresets.size(), 2);
        // This is the colour of the error paragraph, so its absence means that no message was
        // shown.
        QVERIFY(!answer.body.contains(QLatin1String("#e5484d")));
        // HEAD never runs the link.
        QCOMPARE(rig.send(rig.titlePath() + QStringLiteral("&preset=0&action=delete"), "HEAD").status, 405);
        QCOMPARE(rig.input(2).titlePresets.size(), 2);
        answer = rig.send(rig.titlePath() + QStringLiteral("&preset=0&action=delete"));
        // Deleting row 0 moves the second row from index 1 to index 0, so the green row is now the
        // only one.
        const QList<QStringList> second{{"green", "d", "/media/logo.png", "#44112233"}};
        QCOMPARE(rig.input(2).titlePresets, second);
    }

    // Any LAN client may post rows: a form that went through is answered with a redirect, a
    // row is at most one field text long, and the page shows the start of each long row.
    void postedRowsStaySmall()
    {
        TitlesRig rig;
        // This request is built by hand because send() follows redirects and would report 200. The
        // manual policy lets the test see the 303 and its Location header.
        QNetworkRequest request(QUrl(rig.base + rig.titlePath()));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // 1000 characters lie well above the 200 that the page shows of a value and well below the
        // 16384 that a row may hold, so this row is stored whole but shown shortened.
        const QByteArray longText(1000, 'x');
        std::unique_ptr<QNetworkReply> reply(rig.network.post(request, "action=AddPreset&txtHeadline.Text=" + longText));
        QVERIFY(QTest::qWaitFor([&reply] { return reply->isFinished(); }, 10000));
        // After a 303 the browser fetches the page with GET, so reloading that page does not post
        // the row a second time.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 303);
        QCOMPARE(reply->rawHeader("Location"), QByteArray("/titles/?key=" + rig.keyText().toLatin1()));
        QVERIFY(reply->readAll().size() < 256);
        QCOMPARE(rig.input(2).titlePresets.size(), 1);
        QCOMPARE(rig.input(2).titlePresets.at(0).at(0).size(), 1000);

        const PageAnswer page = rig.send(rig.titlePath());
        QVERIFY(page.body.contains(QStringLiteral("<span>") + QString(200, QLatin1Char('x')) + QChar(0x2026)
                                   + QStringLiteral("</span>")));
        // One character more than the page may show: a run of 201 would mean that the row appears
        // uncut somewhere.
        QVERIFY(!page.body.contains(QString(201, QLatin1Char('x'))));

        const QByteArray overCap(kMaxTitleTextLength + 1, 'y');
        const PageAnswer refused = rig.post("action=AddPreset&txtHeadline.Text=" + overCap);
        // A refused form also ends in status 200, so only the message in the page and the
        // unchanged number of presets tell the two outcomes apart.
        QCOMPARE(refused.status, 200);
        QVERIFY(refused.body.contains(QStringLiteral("A title preset row may hold at most 16384 characters.<br>")));
        QCOMPARE(rig.input(2).titlePresets.size(), 1);
        // The same row given straight to the function is refused with the same message, so the
        // bound holds for callers that do not come through the web form.
        const FunctionResult direct = rig.call("TitlePresetImport", rig.keyText(), "\"" + QString(overCap) + "\",b");
        QCOMPARE(direct.message, QStringLiteral("A title preset row may hold at most 16384 characters."));
        QCOMPARE(rig.input(2).titlePresets.size(), 1);
    }

    // The title vanishes while Update is running, through the wrapper's "remove". The answer is
    // built after the calls and must find the key without an input; a reference to the title kept
    // from before the call would no longer be valid.
    void removedInputGivesTheClosedPage()
    {
        TitlesRig rig;
        const PageAnswer answer = rig.post("action=Update&txtName=remove");
        QCOMPARE(answer.status, 200);
        // The expected text goes through the translator as well, so the check does not depend on
        // the language the program runs in.
        QVERIFY(answer.body.contains(QStringLiteral("<body>%1</body>")
                                         .arg(QCoreApplication::translate("QObject", "입력이 닫혔습니다."))));
        QVERIFY(!answer.body.contains(QLatin1String("<form")));
    }

    // A change that a browser sends for another site is refused and changes nothing; a page of
    // our own origin, curl without such headers, and a plain view of another site's link pass.
    void crossSiteChangesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("query");
        QTest::addColumn<PageHeaders>("headers");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("changed");
        // The server picks its port when the rig is built, after this table, so %1 is replaced in
        // the test itself.
        const QByteArray own = "http://127.0.0.1:%1";
        QTest::addRow("POST, foreign origin") << QByteArray("POST") << QString() << PageHeaders{{"Origin", "http://evil.test"}}
                                              << 403 << false;
        QTest::addRow("POST, cross-site fetch")
            << QByteArray("POST") << QString() << PageHeaders{{"Sec-Fetch-Site", "cross-site"}} << 403 << false;
        // "same-site" can still be another origin, such as a different port or subdomain, so it is
        // refused like "cross-site".
        QTest::addRow("POST, same-site fetch")
            << QByteArray("POST") << QString() << PageHeaders{{"Sec-Fetch-Site", "same-site"}} << 403 << false;
        QTest::addRow("POST, foreign referer")
            << QByteArray("POST") << QString() << PageHeaders{{"Referer", "http://evil.test/page"}} << 403 << false;
        // Browsers send the word "null" as the origin of pages that have none of their own, such
        // as local files.
        QTest::addRow("POST, from a local file") << QByteArray("POST") << QString()
                                                 << PageHeaders{{"Origin", "null"}} << 403 << false;
        // Applying a preset is a GET that changes the title, so it needs the same check as a POST.
        // The last row, a GET without a preset, changes nothing and passes with the very same
        // header.
        QTest::addRow("preset link, cross-site")
            << QByteArray("GET") << QStringLiteral("&preset=0") << PageHeaders{{"Sec-Fetch-Site", "cross-site"}} << 403
            << false;
        QTest::addRow("POST, own page") << QByteArray("POST") << QString()
                                        << PageHeaders{{"Origin", own}, {"Sec-Fetch-Site", "same-origin"}} << 200 << true;
        QTest::addRow("POST, no browser headers") << QByteArray("POST") << QString() << PageHeaders{} << 200 << true;
        QTest::addRow("preset link, own page")
            << QByteArray("GET") << QStringLiteral("&preset=0") << PageHeaders{{"Sec-Fetch-Site", "same-origin"}} << 200
            << true;
        QTest::addRow("view from another site's link")
            << QByteArray("GET") << QString() << PageHeaders{{"Sec-Fetch-Site", "cross-site"}} << 200 << false;
    }
    void crossSiteChangesAreRefused()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, query);
        QFETCH(PageHeaders, headers);
        QFETCH(int, status);
        QFETCH(bool, changed);
        TitlesRig rig;
        // The preset row sets the headline to "blue", as the posted form does, so one check of the
        // headline serves both the POST and the preset link rows.
        rig.input(2).titlePresets = {{QStringLiteral("blue"), QStringLiteral("Kim")}};
        for (auto &[name, value] : headers)
            value.replace("%1", QByteArray::number(rig.server->port()));
        const QByteArray form = verb == "POST" ? QByteArray("action=Update&txtHeadline.Text=blue") : QByteArray();
        const PageAnswer answer = rig.send(rig.titlePath() + query, verb, form, headers);
        QCOMPARE(answer.status, status);
        QCOMPARE(rig.field(0).text, changed ? QStringLiteral("blue") : QStringLiteral("red"));
        if (status == 403)
            QCOMPARE(answer.body, QStringLiteral("Requests from other sites are refused."));
    }

    // The API's own access rules hold for the titles pages: login and local network.
    void accessRules()
    {
        TitlesRig rig;
        ApiServer::AccessSettings access;
        access.password = QStringLiteral("secret");
        // The test's own requests come from this machine, so without this line they could pass
        // without a login.
        access.localWithoutLogin = false;
        rig.server->setAccess(access);
        QCOMPARE(rig.post("action=Update&txtHeadline.Text=blue").status, 401);
        QCOMPARE(rig.send(QStringLiteral("/titles")).status, 401);
        const QByteArray login = "Basic " + QByteArray("admin:secret").toBase64();
        QCOMPARE(rig.post("action=Update&txtHeadline.Text=blue", {{"Authorization", login}}).status, 200);
        QCOMPARE(rig.field(0).text, QStringLiteral("blue"));

        // Back to the default access settings, so the 403 below comes from the network test and
        // not from the missing login.
        rig.server->setAccess({});
        // Declares every address to be outside the local network, even loopback, since the test
        // has no other machine to call from.
        rig.server->setLocalNetworkTest([](const QHostAddress &) { return false; });
        QCOMPARE(rig.post("action=Update&txtHeadline.Text=green").status, 403);
        QCOMPARE(rig.field(0).text, QStringLiteral("blue"));
    }

    // Calls the page builder directly, without a server. The title and the body hold markers such
    // as %1 and %2: filling the frame with one arg() after another would replace those too. The
    // title is escaped but the body is taken as it is, so callers must escape what they put in it.
    void pageFrame()
    {
        const WebPageLook look{[] { return QStringLiteral("de"); }, [] { return QStringLiteral("'Noto Sans',sans-serif"); }};
        // A marker inside the body is left as it is.
        const QString page = titlesHtmlPage(QStringLiteral("A&B %2"), QStringLiteral("<p>%1 %3 100%</p>"), look);
        QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html><html lang=\"de\"><head>")));
        QVERIFY(page.contains(QStringLiteral("<title>A&amp;B %2</title>")));
        QVERIFY(page.contains(QStringLiteral("body{font-family:'Noto Sans',sans-serif;background:#1d2126;")));
        QVERIFY(page.contains(QStringLiteral("input[type=text]{width:100%;")));
        QVERIFY(page.endsWith(QStringLiteral("<body><p>%1 %3 100%</p></body></html>")));
        // Only the exact, lower-case word counts, either alone or followed by a slash.
        QVERIFY(isTitlesPath(QStringLiteral("/titles")) && isTitlesPath(QStringLiteral("/titles/x")));
        QVERIFY(!isTitlesPath(QStringLiteral("/titlesx")) && !isTitlesPath(QStringLiteral("/Titles")));
    }

    // A real browser opens the list, follows the title's link, types a new text and sends it:
    // the program snapshot shows the title drawn from that text.
    void browserEditsTheProgramTitle()
    {
        // Needs a browser on the machine; without one the test is skipped and does not fail.
        if (HeadlessChromium::executable().isEmpty())
            QSKIP("chromium is not installed (tools/install-deps installs it)");
        ProgramTitleRenderer renderer;
        TitlesRig rig;
        const QSize size(640, 360);
        Settings settings = rig.engine->settings();
        // The output, the cache, the compositor and the title source all use this one size, so the
        // pictures can be compared pixel by pixel.
        settings.displayOutputSize = size;
        rig.engine->applySettings(settings);
        rig.input(2).titleTemplate = QStringLiteral("kelm.lowerthird.blue");
        rig.engine->mutableState().output = rig.key(2);
        // Each object from here to the source refers to ones declared before it, so the order also
        // matters at the end: the source goes first and the rig after everything that uses it.
        MediaCache cache(*rig.engine, size);
        cache.syncInputs();
        CpuCompositor compositor(&cache, size);
        RenderEngine renderEngine(*rig.engine, cache, &compositor, 25);
        media::TitleSource source(rig.input(2), {rig.engine.get(), &cache, nullptr, size}, 25.0, nullptr);
        // The source is the context object, so the connection ends with it. The title is looked up
        // by key on each tick, which skips the tick if the input is gone.
        QObject::connect(&renderEngine, &RenderEngine::frameTick, &source, [&] {
            if (const InputItem *title = rig.engine->findInput(rig.key(2)))
                source.frameTick(*title);
        });
        renderEngine.start();

        HeadlessChromium browser(rig.base + QStringLiteral("/titles"));
        QVERIFY(browser.ok());
        QVERIFY(browser.waitForPage(rig.base + QStringLiteral("/titles")));
        browser.evaluate(QStringLiteral("document.querySelector('a[href^=\"/titles/?key=\"]').click()"));
        QVERIFY(browser.waitForPage(rig.base + rig.titlePath()));
        QCOMPARE(browser.evaluate(QStringLiteral("document.querySelector('input[name=\"txtHeadline.Text\"]').value")).toString(),
                 QStringLiteral("red"));
        // Setting the value from a script fires no event, so the input event is sent by hand, as
        // typing would do, before the button is clicked.
        browser.evaluate(QStringLiteral("(() => { const box = document.querySelector('input[name=\"txtHeadline.Text\"]');"
                                        "box.value = 'Kim Minji'; box.dispatchEvent(new Event('input'));"
                                        "document.querySelector('button[value=\"Update\"]').click(); })()"));
        // The browser is a process of its own and its request arrives some time later, so the test
        // keeps the event loop running until the field changes.
        QTRY_COMPARE_WITH_TIMEOUT(rig.field(0).text, QStringLiteral("Kim Minji"), 15000);
        // The form also posts the name, but with the text it already has, so the headline is the
        // only call.
        QCOMPARE(rig.setTexts.size(), 1);
        QCOMPARE(rig.field(1).text, QStringLiteral("Kim"));
        // The answer is the title page again, showing the new text.
        QTRY_VERIFY_WITH_TIMEOUT(
            browser.evaluate(QStringLiteral("document.readyState === 'complete' && "
                                            "document.querySelector('input[name=\"txtHeadline.Text\"]').value"))
                    .toString() == QLatin1String("Kim Minji"),
            15000);

        // The program snapshot is the title drawn with the new headline, not the old one.
        const InputItem &title = rig.input(2);
        // The clock is read once, so both expected pictures show the same moment and differ only
        // in their text.
        const qint64 clockMs = rig.engine->nowMs();
        const QImage expected = titleOnBlack(title, QStringLiteral("Kim Minji"), size, clockMs);
        const QImage old = titleOnBlack(title, QStringLiteral("red"), size, clockMs);
        QVERIFY(!expected.isNull());
        // Makes sure the two texts give clearly different pictures. Otherwise a match with the new
        // one would prove nothing.
        QVERIFY(meanDifference(expected, old) > 0.5);
        QTRY_VERIFY_WITH_TIMEOUT(meanDifference(overBlack(cache.image(rig.key(2)), size), expected) < 0.2, 15000);
        const QString path = snapshotFolder() + QStringLiteral("/titles-page.png");
        // A picture left by an earlier run could otherwise be taken for the new one.
        QFile::remove(path);
        QVERIFY(rig.call(QStringLiteral("Snapshot"), {}, QStringLiteral("titles-page.png")).ok);
        const QImage snapshot = kelm::testing::waitForWrittenImage(path);
        QCOMPARE(snapshot.size(), size);
        const double fromNew = meanDifference(snapshot, expected);
        const double fromOld = meanDifference(snapshot, old);
        // Both bounds are needed: the snapshot has to be close to the new picture and also far
        // from the old one. On failure the message gives the two measured values.
        QVERIFY2(fromNew < 0.2 && fromOld > 0.5, qPrintable(QStringLiteral("%1 %2").arg(fromNew).arg(fromOld)));
    }
};

VASK_TEST_CLASS(TitlesPagesTest)
#include "tst_titlespages.moc"

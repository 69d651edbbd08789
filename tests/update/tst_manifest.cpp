/*
 * Tests the rules of the update manifest: how versions are ordered, which documents are accepted,
 * which notes are shown and which addresses may be contacted. Most tests are tables, where a _data
 * method supplies the rows and the method of the same name checks one row per run. The parsing
 * tests start from one valid manifest and change a single field or a few, so a failure points at
 * the rule for that field. Nothing here touches the network; requests are built and inspected but
 * not sent.
 */
#include "common/testmain.h"

#include "update/manifest.h"
#include "update/updateconfig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kelm::update;

namespace {

// 64 characters is the length of a SHA-256 in hex. The error rows cut it to 63 or extend it to 65.
const QString kSha = QString(64, QLatin1Char('a'));

// A valid manifest with one download on the update domain; fields are then changed per case.
QJsonObject validManifest()
{
    // The host comes from updateDomain(), so the tests follow the configured domain. The "dl." in
    // front also makes each accepted manifest rely on sub-domains being allowed.
    const QString url = QStringLiteral("https://dl.%1/VASK-2.0.0.run").arg(updateDomain());
    return QJsonObject{{"schema", 1},
                       {"product", "VASK"},
                       {"latest", "2.0.0"},
                       {"minimum", "1.0"},
                       {"notes", QJsonObject{{"ko", "고침"}, {"EN", "Fixes"}}},
                       {"platforms", QJsonObject{{"linux", QJsonObject{{"url", url}, {"sha256", kSha}, {"size", 10}}}}}};
}

QByteArray json(const QJsonObject &object)
{
    // The compact form ends with the closing brace and no line feed, which sizeCap relies on when
    // it cuts off the last byte.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

// The manifest's strict reading and the version order that decides how much an update is needed.
class ManifestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // order is the sign expected for a compared with b: -1 for lower, 0 for equal, 1 for higher.
    void versionOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::addRow("pre-release below release") << "1.2.3-rc.1" << "1.2.3" << -1;
        // With equal beginnings the shorter pre-release is lower: "alpha" comes before "alpha.1".
        QTest::addRow("fewer identifiers lower") << "1.2.3-alpha" << "1.2.3-alpha.1" << -1;
        QTest::addRow("numeric below text") << "1.2.3-alpha.1" << "1.2.3-alpha.beta" << -1;
        // Compared as text "10" would come before "2"; as numbers 2 is lower.
        QTest::addRow("numeric identifiers by value") << "1.2.3-2" << "1.2.3-10" << -1;
        QTest::addRow("identifiers ignore case") << "1.2.3-beta.RC" << "1.2.3-beta.rc" << 0;
        // Read as a decimal fraction 1.10 would be below 1.9, but the second component is 10
        // against 9, so it is higher.
        QTest::addRow("components by value") << "1.10" << "1.9" << 1;
        QTest::addRow("missing components are 0") << "1.2" << "1.2.0.0" << 0;
        QTest::addRow("leading zeros") << "01.02" << "1.2" << 0;
        // A text that does not parse compares like version 0 and causes no error. Callers that
        // must tell the two apart have to look at parseVersion().valid.
        QTest::addRow("invalid is 0") << "v1.2" << "0" << 0;
    }

    void versionOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // compareVersions may return any positive or negative number, so it is cut to -1, 0 or 1.
        // The second comparison swaps the sides and expects the opposite sign.
        QCOMPARE(qBound(-1, compareVersions(a, b), 1), order);
        QCOMPARE(qBound(-1, compareVersions(b, a), 1), -order);
    }

    void versionGrammar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addRow("four components") << "1.2.3.4" << true;
        // Blanks and tabs around the version are ignored, not treated as an error.
        QTest::addRow("blanks around") << "  1.2 \t" << true;
        QTest::addRow("pre-release") << "1.2.3-rc.1" << true;
        QTest::addRow("five components") << "1.2.3.4.5" << false;
        QTest::addRow("leading v") << "v1.2" << false;
        QTest::addRow("build metadata") << "1.2+7" << false;
        QTest::addRow("empty component") << "1..2" << false;
        // 1234567890 would still fit a 32-bit integer, so this row expects a refusal even though
        // the number itself would not overflow.
        QTest::addRow("ten digits") << "1234567890.1" << false;
        QTest::addRow("empty identifier") << "1.2-" << false;
    }

    void versionGrammar()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(parseVersion(text).valid, valid);
    }

    void parseErrors_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("error");
        // Replaces or adds one top-level field of the valid manifest and returns the document as
        // bytes.
        auto with = [](const char *key, const QJsonValue &value) {
            QJsonObject m = validManifest();
            m.insert(QLatin1String(key), value);
            return json(m);
        };
        // Does the same inside the linux entry. QJsonObject values are copies, so the changed
        // entry must be put back into platforms and platforms back into the manifest; without both
        // inserts the change would be lost.
        auto withEntry = [](const char *key, const QJsonValue &value) {
            QJsonObject m = validManifest();
            QJsonObject platforms = m.value("platforms").toObject();
            QJsonObject entry = platforms.value("linux").toObject();
            entry.insert(QLatin1String(key), value);
            platforms.insert("linux", entry);
            m.insert("platforms", platforms);
            return json(m);
        };
        // The expected text takes Qt's own message and offset for the same broken input, so the
        // row does not depend on the wording of one Qt release.
        QJsonParseError jsonError;
        QJsonDocument::fromJson("{\"schema\": ", &jsonError);
        QTest::addRow("not JSON") << QByteArray("{\"schema\": ")
                                  << QStringLiteral("bad JSON: %1 at %2").arg(jsonError.errorString()).arg(jsonError.offset);
        QTest::addRow("array") << QByteArray("[1]") << "bad JSON: not an object";
        // A schema of the wrong type is reported as missing; a number that is not supported is
        // reported with its value, as the next row shows.
        QTest::addRow("schema as text") << with("schema", "1") << "schema missing not supported (this VASK reads 1)";
        QTest::addRow("schema 2") << with("schema", 2) << "schema 2 not supported (this VASK reads 1)";
        QTest::addRow("product lower case") << with("product", "vask") << "product is not VASK";
        // The blanks around v2 do not appear in the message, so the value is trimmed before it is
        // quoted.
        QTest::addRow("latest not a version") << with("latest", " v2 ") << "latest 'v2' is not a version";
        // A number in place of text reads as an empty string, hence the empty quotes in the
        // message.
        QTest::addRow("latest not text") << with("latest", 2) << "latest '' is not a version";
        QTest::addRow("minimum not a version") << with("minimum", "x") << "minimum 'x' is not a version";
        // 2.1 is above 2.0.0. Such a manifest would demand a version it does not offer.
        QTest::addRow("minimum above latest") << with("minimum", "2.1") << "minimum 2.1 is above latest 2.0.0";
        QTest::addRow("notes null") << with("notes", QJsonValue::Null) << "notes is not an object";
        QTest::addRow("notes value") << with("notes", QJsonObject{{"de", 1}}) << "notes.de is not a string";
        QTest::addRow("platforms missing") << with("platforms", "x") << "platforms missing";
        QTest::addRow("entry not object") << with("platforms", QJsonObject{{"linux", 1}}) << "platforms.linux is not an object";
        // The right host is not enough: plain http is refused on the update domain too.
        QTest::addRow("http on the domain") << withEntry("url", QStringLiteral("http://%1/a").arg(updateDomain()))
                                            << QStringLiteral("platforms.linux.url not allowed: http://%1/a").arg(updateDomain());
        QTest::addRow("localhost without the local flag") << withEntry("url", "https://localhost/a")
                                                          << "platforms.linux.url not allowed: https://localhost/a";
        QTest::addRow("sha 63") << withEntry("sha256", kSha.left(63)) << "platforms.linux.sha256 is not 64 hex characters";
        QTest::addRow("sha 65") << withEntry("sha256", QString(kSha + "a")) << "platforms.linux.sha256 is not 64 hex characters";
        // The first element spells out the pair type, from which the compiler deduces the type of
        // the whole list. 4294967297 is one byte more than the largest size parsesFields accepts;
        // 1.5 is not a whole number, and "10" is text.
        for (const auto &[name, value] : {std::pair<const char *, QJsonValue>{"size 0", 0}, {"size 1.5", 1.5},
                                          {"size 2^32+1", 4294967297.0}, {"size as text", "10"}})
            QTest::addRow("%s", name) << withEntry("size", value) << "platforms.linux.size is not a byte count";
    }

    void parseErrors()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, error);
        // A marked manifest goes in, and the mark must still be there after the failure:
        // parseManifest leaves the caller's manifest alone until the document has passed.
        Manifest kept;
        kept.latest = QStringLiteral("kept");
        QString text;
        QVERIFY(!parseManifest(document, &kept, &text, false));
        QCOMPARE(text, error);
        QCOMPARE(kept.latest, QStringLiteral("kept"));
    }

    void parsesFields()
    {
        QJsonObject m = validManifest();
        // Without the field, minimum takes the value of latest, here 2.0.0.
        m.remove("minimum");
        QJsonObject platforms = m.value("platforms").toObject();
        QJsonObject entry = platforms.value("linux").toObject();
        // Upper-case hex is accepted and stored in lower case, so a later comparison with a
        // computed hash need not care about case.
        entry.insert("sha256", QString(64, QLatin1Char('B')));
        // 4294967296 is 2^32, accepted here, while one byte more is refused in parseErrors.
        entry.insert("size", 4294967296.0);
        // A plain http address on the loopback passes just because parseManifest is called with
        // its last argument true.
        entry.insert("url", "http://127.0.0.1:8080/a.run");
        platforms.insert("linux", entry);
        m.insert("platforms", platforms);
        Manifest out;
        QString error;
        QVERIFY2(parseManifest(json(m), &out, &error, true), qPrintable(error));
        QCOMPARE(out.schema, 1);
        QCOMPARE(out.minimum, QStringLiteral("2.0.0"));
        QCOMPARE(out.platforms.value("linux").sha256, QByteArray(64, 'b'));
        QCOMPARE(out.platforms.value("linux").size, Q_INT64_C(4294967296));
        // The key "EN" of the valid manifest comes back as "en". QMap sorts its keys, so the order
        // does not depend on the document.
        QCOMPARE(out.notes.keys(), QStringList({"en", "ko"}));
        // Without "minimum" every older version must update; with it, only below it.
        QCOMPARE(needFor("1.5", out), Need::Mandatory);
        out.minimum = QStringLiteral("1.5");
        // A version equal to the minimum is not below it, so the update becomes optional.
        QCOMPARE(needFor("1.5", out), Need::Optional);
        QCOMPARE(needFor("2.0", out), Need::None);
        // A text that is no version would compare as 0 and fall below the minimum; needFor has to
        // answer None for it instead of forcing an update.
        QCOMPARE(needFor("dev build", out), Need::None);
    }

    void sizeCap()
    {
        QByteArray document = json(validManifest());
        // Removes the closing brace so that another field can be added behind the existing ones.
        document.chop(1);
        // The text around the filler takes 10 bytes, 8 before it and 2 after. If the cut document
        // has 300 bytes, the filler is 262144 - 300 - 10 = 261834 characters and the total meets
        // the limit exactly.
        document += ",\"pad\":\"" + QByteArray(kMaxManifestBytes - document.size() - 10, 'x') + "\"}";
        QCOMPARE(document.size(), kMaxManifestBytes);
        QString error;
        // The output pointer may be null when just the verdict is wanted. The unknown field "pad"
        // is no error.
        QVERIFY2(parseManifest(document, nullptr, &error, false), qPrintable(error));
        // The extra character goes in before the closing quote and brace, so the document stays
        // valid JSON and its size is the sole reason for the refusal.
        document.insert(document.size() - 2, 'x');
        QVERIFY(!parseManifest(document, nullptr, &error, false));
        QCOMPARE(error, QStringLiteral("manifest larger than 262144 bytes"));
    }

    void notesForLanguage_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("chosen");
        // The order of choice is the whole tag, its language part, English, Korean and then the
        // first entry; the rows take these steps one at a time.
        QTest::addRow("region falls back to language") << QStringList{"ko", "en"} << "en_US" << "en";
        QTest::addRow("missing language takes English") << QStringList{"ko", "en"} << "ja_JP" << "en";
        QTest::addRow("then Korean") << QStringList{"ko", "de"} << "ja-JP" << "ko";
        QTest::addRow("then the first entry") << QStringList{"zh"} << "ja_JP" << "zh";
        // The tag arrives as "zh_CN" while the key is in lower case, as parseManifest stores it,
        // so the tag is lowered before the lookup.
        QTest::addRow("whole tag first") << QStringList{"zh_cn", "zh"} << "zh_CN" << "zh_cn";
        QTest::addRow("none") << QStringList{} << "ko" << "";
    }

    void notesForLanguage()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, tag);
        QFETCH(QString, chosen);
        QMap<QString, QString> notes;
        // Each note's text is its own key, so the returned text tells which entry was chosen.
        for (const QString &key : keys)
            notes.insert(key, key);
        // The full name is needed because this test method has the same name and would hide the
        // function.
        QCOMPARE(kelm::update::notesForLanguage(notes, tag), chosen);
    }

    void urlPolicy_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowLocal");
        QTest::addColumn<bool>("allowed");
        const QString d = updateDomain();
        QTest::addRow("domain") << QString("https://" + d + "/m.json") << false << true;
        // Naming the default https port is the same as leaving it out; another port on the same
        // host is refused below.
        QTest::addRow("port 443") << QString("https://" + d + ":443/m.json") << false << true;
        QTest::addRow("sub-domain, any case") << QString("HTTPS://Dl." + d.toUpper() + "/m.json") << false << true;
        QTest::addRow("port 8443") << QString("https://" + d + ":8443/m.json") << false << false;
        QTest::addRow("http") << QString("http://" + d + "/m.json") << false << false;
        QTest::addRow("user name") << QString("https://u@" + d + "/m.json") << false << false;
        // The host ends with the domain's letters but has no dot before them, so a plain check of
        // the ending would wrongly accept it.
        QTest::addRow("glued domain") << QString("https://evil" + d + "/m.json") << false << false;
        QTest::addRow("loopback, flag off") << "http://127.0.0.1:8080/m.json" << false << false;
        QTest::addRow("localhost, flag off") << "https://localhost/m.json" << false << false;
        QTest::addRow("loopback, flag on") << "http://127.0.0.1:8080/m.json" << true << true;
        QTest::addRow("localhost, flag on") << "https://localhost/m.json" << true << true;
        QTest::addRow("IPv6 loopback, flag on") << "http://[::1]:9/m.json" << true << true;
        // The local flag opens the loopback addresses and localhost, not the rest of the local
        // network.
        QTest::addRow("LAN address, flag on") << "http://192.168.1.2/m.json" << true << false;
        QTest::addRow("file") << "file:///etc/passwd" << true << false;
    }

    void urlPolicy()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowLocal);
        QFETCH(bool, allowed);
        QCOMPARE(isAllowedUrl(QUrl(url), allowLocal), allowed);
    }

    void requestPolicy()
    {
        const QNetworkRequest request = makeRequest(QUrl("https://" + updateDomain() + "/m.json"), 1234);
        QVERIFY(request.header(QNetworkRequest::UserAgentHeader).toString().startsWith("VASK/"));
        // With this policy Qt holds each redirect until the caller confirms it, which gives the
        // caller the chance to test the new address first.
        QCOMPARE(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
                 int(QNetworkRequest::UserVerifiedRedirectPolicy));
        QCOMPARE(request.rawHeader("Cache-Control"), QByteArray("no-cache"));
        // The timeout is an unusual number so that a default value could not pass for it.
        QCOMPARE(request.transferTimeout(), 1234);
    }
};

VASK_TEST_CLASS(ManifestTest)

#include "tst_manifest.moc"

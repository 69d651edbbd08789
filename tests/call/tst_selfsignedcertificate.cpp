// The guest server's self-signed certificate and key: the DER and PEM pieces by table, and the
// made pair read back by openssl, the real peer that checks its fields and its key.
#include "call/selfsignedcertificate.h"
#include "common/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// The output of openssl with args, the PEM text given on its standard input.
QString openssl(const QStringList &args, const QByteArray &input)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The contents of the INTEGERs of one DER SEQUENCE, in order; empty when it is not one.
QList<QByteArray> sequenceIntegers(const QByteArray &der)
{
    qsizetype at = 0;
    const auto readLength = [&der, &at]() -> qsizetype {
        if (at >= der.size())
            return -1;
        const uchar first = uchar(der.at(at++));
        if (first < 0x80)
            return first;
        qsizetype length = 0;
        for (int i = 0; i < (first & 0x7f); ++i) {
            if (at >= der.size())
                return -1;
            length = (length << 8) | uchar(der.at(at++));
        }
        return length;
    };
    QList<QByteArray> integers;
    if (der.isEmpty() || uchar(der.at(at++)) != 0x30 || readLength() != der.size() - at)
        return {};
    while (at < der.size()) {
        if (uchar(der.at(at++)) != 0x02)
            return {};
        const qsizetype length = readLength();
        if (length < 0 || at + length > der.size())
            return {};
        integers.append(der.mid(at, length));
        at += length;
    }
    return integers;
}

QByteArray pemBody(const QByteArray &pem)
{
    QList<QByteArray> lines = pem.trimmed().split('\n');
    if (lines.size() < 2)
        return {};
    lines.removeFirst();
    lines.removeLast();
    return QByteArray::fromBase64(lines.join());
}

} // namespace

class SelfSignedCertificateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            QSKIP("openssl is not installed");
    }

    void derIntegers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("der");
        QTest::addRow("empty is zero") << QByteArray() << QByteArray::fromHex("020100");
        QTest::addRow("zero stays one byte") << QByteArray::fromHex("0000") << QByteArray::fromHex("020100");
        QTest::addRow("leading zeros dropped") << QByteArray::fromHex("000005") << QByteArray::fromHex("020105");
        QTest::addRow("top bit clear") << QByteArray::fromHex("7f") << QByteArray::fromHex("02017f");
        QTest::addRow("top bit set gets a zero") << QByteArray::fromHex("80") << QByteArray::fromHex("02020080");
        QTest::addRow("zero kept before a set top bit") << QByteArray::fromHex("000080ff")
                                                       << QByteArray::fromHex("02030080ff");
        QTest::addRow("long form length") << QByteArray(200, '\x11')
                                          << QByteArray(QByteArray::fromHex("0281c8") + QByteArray(200, '\x11'));
    }
    void derIntegers()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, der);
        QCOMPARE(call::derInteger(value).toHex(), der.toHex());
    }

    void derLengths_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QByteArray>("der");
        QTest::addRow("0") << qint64(0) << QByteArray::fromHex("00");
        QTest::addRow("127") << qint64(127) << QByteArray::fromHex("7f");
        QTest::addRow("128") << qint64(128) << QByteArray::fromHex("8180");
        QTest::addRow("255") << qint64(255) << QByteArray::fromHex("81ff");
        QTest::addRow("256") << qint64(256) << QByteArray::fromHex("820100");
        QTest::addRow("2048-bit modulus with its zero") << qint64(257) << QByteArray::fromHex("820101");
        QTest::addRow("65536") << qint64(65536) << QByteArray::fromHex("83010000");
    }
    void derLengths()
    {
        QFETCH(qint64, length);
        QFETCH(QByteArray, der);
        QByteArray out("x");
        call::appendDerLength(out, length);
        QCOMPARE(out.toHex(), QByteArray(QByteArray("x") + der).toHex());
    }

    void pemLines_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QList<int>>("lineLengths");
        QTest::addRow("16 bytes on one line") << 16 << QList<int>{24};
        QTest::addRow("48 bytes fill one line") << 48 << QList<int>{64};
        QTest::addRow("49 bytes break after 64") << 49 << QList<int>{64, 4};
        QTest::addRow("nothing") << 0 << QList<int>{};
    }
    void pemLines()
    {
        QFETCH(int, bytes);
        QFETCH(QList<int>, lineLengths);
        QByteArray value(bytes, '\0');
        for (int i = 0; i < bytes; ++i)
            value[i] = char(i * 37);
        const QByteArray pem = call::pemEncode("CERTIFICATE", value);
        QVERIFY(!pem.contains('\r'));
        QVERIFY(pem.endsWith("-----END CERTIFICATE-----\n"));
        QList<QByteArray> lines = pem.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray()); // the final line feed
        QCOMPARE(lines.takeFirst(), QByteArray("-----BEGIN CERTIFICATE-----"));
        lines.removeLast();
        QList<int> lengths;
        for (const QByteArray &line : lines)
            lengths.append(int(line.size()));
        QCOMPARE(lengths, lineLengths);
        QCOMPARE(QByteArray::fromBase64(lines.join()), value);
    }

    void errorTexts_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<qulonglong>("code");
        QTest::addColumn<QString>("text");
        QTest::addRow("padded") << "X509_sign" << qulonglong(0x1234) << "X509_sign failed (0x00001234)";
        QTest::addRow("all digits") << "EVP_RSA_gen" << qulonglong(0xdeadbeef) << "EVP_RSA_gen failed (0xdeadbeef)";
        QTest::addRow("no error queued") << "i2d_X509" << qulonglong(0) << "i2d_X509 failed (0x00000000)";
    }
    void errorTexts()
    {
        QFETCH(QString, step);
        QFETCH(qulonglong, code);
        QFETCH(QString, text);
        QCOMPARE(call::cryptoErrorText(step.toLatin1().constData(), code), text);
    }

    // The alternative names in the order openssl prints them: DNS entries, then IP entries.
    void alternativeNames_data()
    {
        QTest::addColumn<QStringList>("hosts");
        QTest::addColumn<QString>("names");
        QTest::addRow("server's names") << QStringList{"localhost", "127.0.0.1", "192.168.0.10"}
                                        << "DNS:localhost, IP Address:127.0.0.1, IP Address:192.168.0.10";
        QTest::addRow("addresses after names") << QStringList{"10.0.0.2", "pc.local", "host"}
                                               << "DNS:pc.local, DNS:host, IP Address:10.0.0.2";
        QTest::addRow("IPv6 text is a name") << QStringList{"fe80::1"} << "DNS:fe80::1";
        QTest::addRow("blanks left out, names trimmed") << QStringList{" ", " studio "} << "DNS:studio";
        QTest::addRow("no hosts, still the extension") << QStringList{} << "<EMPTY>";
    }
    void alternativeNames()
    {
        QFETCH(QStringList, hosts);
        QFETCH(QString, names);
        QByteArray certificatePem;
        QByteArray keyPem;
        QString error;
        QVERIFY2(call::createSelfSignedCertificate(QStringLiteral("VASK CONNECT"), hosts, &certificatePem, &keyPem, &error),
                 qPrintable(error));
        const QString text = openssl({"x509", "-noout", "-ext", "subjectAltName"}, certificatePem);
        QVERIFY2(text.startsWith(QLatin1String("X509v3 Subject Alternative Name: \n")), qPrintable(text));
        QCOMPARE(text.section(QLatin1Char('\n'), 1).trimmed(), names);
    }

    void certificateFields()
    {
        QByteArray certificatePem = "unchanged";
        QByteArray keyPem = "unchanged";
        QString error;
        const QDateTime before = QDateTime::currentDateTimeUtc();
        QVERIFY2(call::createSelfSignedCertificate(QStringLiteral("VASK \"CONNECT\""), {QStringLiteral("localhost")},
                                                   &certificatePem, &keyPem, &error),
                 qPrintable(error));
        const QString text = openssl({"x509", "-noout", "-text"}, certificatePem);
        QVERIFY2(text.contains(QLatin1String("Signature Algorithm: sha256WithRSAEncryption")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Public-Key: (2048 bit)")));
        QVERIFY(text.contains(QLatin1String("Version: 3 (0x2)")));
        QVERIFY(text.contains(QLatin1String("X509v3 Extended Key Usage: \n                TLS Web Server Authentication\n")));
        QVERIFY(text.contains(QLatin1String("X509v3 Subject Alternative Name: \n")));
        QVERIFY(!text.contains(QLatin1String("critical")));
        QVERIFY(!text.contains(QLatin1String("X509v3 Basic Constraints")));
        QVERIFY(!text.contains(QLatin1String("X509v3 Key Usage")));

        const QSslCertificate certificate(certificatePem, QSsl::Pem);
        QCOMPARE(certificate.subjectInfo(QSslCertificate::CommonName), QStringList{QStringLiteral("VASK CONNECT")});
        QCOMPARE(certificate.issuerInfo(QSslCertificate::CommonName), QStringList{QStringLiteral("VASK CONNECT")});
        QVERIFY(certificate.isSelfSigned());
        const qint64 fromStart = before.secsTo(certificate.effectiveDate());
        QVERIFY2(fromStart >= -86400 - 5 && fromStart <= -86400 + 60, qPrintable(QString::number(fromStart)));
        const qint64 toEnd = before.secsTo(certificate.expiryDate());
        const qint64 days397 = qint64(call::kSelfSignedValidDays) * 86400;
        QVERIFY2(toEnd >= days397 - 5 && toEnd <= days397 + 60, qPrintable(QString::number(toEnd)));
        QVERIFY(!certificate.serialNumber().isEmpty());

        // The key: PKCS #1, version 0 and then the certificate's modulus, a valid RSA key.
        QVERIFY(keyPem.startsWith("-----BEGIN RSA PRIVATE KEY-----\n"));
        QVERIFY(keyPem.endsWith("-----END RSA PRIVATE KEY-----\n"));
        const QList<QByteArray> integers = sequenceIntegers(pemBody(keyPem));
        QCOMPARE(integers.size(), 9);
        QCOMPARE(integers.at(0), QByteArray(1, '\0'));
        for (const QByteArray &integer : integers)
            QVERIFY2(!(uchar(integer.at(0)) & 0x80), "an INTEGER with a set top bit has no zero before it");
        QCOMPARE(integers.at(1).size(), 257); // 2048 bits with the zero before the set top bit
        const QString modulus = openssl({"x509", "-noout", "-modulus"}, certificatePem).trimmed();
        QCOMPARE(modulus, QStringLiteral("Modulus=") + QString::fromLatin1(integers.at(1).mid(1).toHex().toUpper()));
        QCOMPARE(openssl({"rsa", "-check", "-noout"}, keyPem).trimmed(), QStringLiteral("RSA key ok"));
        QVERIFY(!QSslKey(keyPem, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey).isNull());
    }

    void keyBelongsToItsCertificate()
    {
        QByteArray certificateA, keyA, certificateB, keyB;
        QVERIFY(call::createSelfSignedCertificate(QStringLiteral("A"), {}, &certificateA, &keyA, nullptr));
        QVERIFY(call::createSelfSignedCertificate(QStringLiteral("B"), {}, &certificateB, &keyB, nullptr));
        QVERIFY(call::keyMatchesCertificate(certificateA, keyA));
        QVERIFY(!call::keyMatchesCertificate(certificateA, keyB));
        QVERIFY(!call::keyMatchesCertificate(certificateA, "not a key"));
        QVERIFY(!call::keyMatchesCertificate("not a certificate", keyA));
        QVERIFY(certificateA != certificateB);
    }
};

VASK_TEST_CLASS(SelfSignedCertificateTest)
#include "tst_selfsignedcertificate.moc"

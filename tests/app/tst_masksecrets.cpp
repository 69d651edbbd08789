#include "common/testmain.h"
#include "app/masksecrets.h"

#include <QTest>

class MaskSecretsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("rtmp key") << "rtmp://a.rtmp.example.com/live2/abcd-efgh-ijkl"
                                  << "rtmp://a.rtmp.example.com/live2/****";
        QTest::addRow("rtmps key with port and query")
            << "rtmps://live.example.com:443/rtmp/FB-123-0?s_bl=1&a=x" << "rtmps://live.example.com:443/rtmp/****";
        QTest::addRow("rtmp key with slashes") << "rtmp://h/app/inst/key" << "rtmp://h/app/****";
        QTest::addRow("scheme in capitals") << "RTMP://HOST/APP/KEY" << "RTMP://HOST/APP/****";
        QTest::addRow("rtmp without key") << "rtmp://host/app" << "rtmp://host/app";
        QTest::addRow("rtmp with empty key") << "rtmp://host/app/" << "rtmp://host/app/";
        QTest::addRow("srt passphrase and stream id")
            << "srt://10.0.0.5:9000?passphrase=s3cret-pass&streamid=#!::r=live/feed,m=publish&latency=200"
            << "srt://10.0.0.5:9000?passphrase=****&streamid=****&latency=200";
        QTest::addRow("srt without secrets") << "srt://host:9000?mode=caller" << "srt://host:9000?mode=caller";
        QTest::addRow("user password") << "https://ana:pa55@relay.example.org:8443/call"
                                       << "https://ana:****@relay.example.org:8443/call";
        QTest::addRow("user without password") << "https://ana@relay.example.org/" << "https://ana@relay.example.org/";
        QTest::addRow("token parameter") << "http://127.0.0.1/x?Token=abc&page=2" << "http://127.0.0.1/x?Token=****&page=2";
        QTest::addRow("banner with several addresses")
            << "VASK 0.1.29, Qt 6.4.2, Debian, arguments: --call-relay https://u:p@h/r show.vask rtmp://h/live/k1"
            << "VASK 0.1.29, Qt 6.4.2, Debian, arguments: --call-relay https://u:****@h/r show.vask rtmp://h/live/****";
        QTest::addRow("address in quotes") << "cannot open \"rtmp://h/app/key\": refused"
                                           << "cannot open \"rtmp://h/app/****\": refused";
        QTest::addRow("plain text") << "--record-folder /tmp/rec a=b&key=c" << "--record-folder /tmp/rec a=b&key=c";
        QTest::addRow("empty") << "" << "";
    }

    void masking()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(kelm::maskSecrets(text), expected);
        QCOMPARE(kelm::maskSecrets(expected), expected); // masking twice changes nothing
    }

    // The pieces hidden by masking, as written: what a library's own lines are scrubbed of.
    void secretPieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("secrets");
        QTest::addRow("rtmp key with its query") << "rtmps://h:443/rtmp/FB-1?s_bl=1" << QStringList{"FB-1?s_bl=1"};
        QTest::addRow("password and passphrase")
            << "srt://u:pw123@h:9000?passphrase=longsecret1&latency=20" << QStringList{"pw123", "longsecret1"};
        QTest::addRow("already masked") << "rtmp://h/app/****" << QStringList();
        QTest::addRow("nothing secret") << "udp://239.0.0.1:5000?pkt_size=1316" << QStringList();
    }

    void secretPieces()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, secrets);
        QCOMPARE(kelm::secretsIn(text), secrets);
    }
};

VASK_TEST_CLASS(MaskSecretsTest)
#include "tst_masksecrets.moc"

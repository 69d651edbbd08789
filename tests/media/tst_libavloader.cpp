/*
 * Tests how FFmpeg is brought into the process: the probe child that decides whether loading may
 * go ahead, the version line, and the masking of secrets in log lines. The probe tests run small
 * shell scripts in place of the real program and judge the returned text, where an empty string
 * means success. The version test compares against the output of ffprobe. The probe and masking
 * tests are plain calls with text in and text out; the version test needs the libraries made ready
 * at the start.
 */
#include "common/testmain.h"
#include "mediafixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm::media;

class LibavLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failed check here makes Qt Test skip the remaining test functions, so they do not report
    // follow-on errors when the libraries cannot be used.
    void initTestCase()
    {
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
    }

    // How the loader judges its probe child: only a clean exit lets the libraries into this
    // process; a silent crash is a failure with its signal, never a success.
    void probeChild_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("finishMs");
        QTest::addColumn<QString>("expected");
        QTest::addRow("success whatever it prints") << "echo 'loaded, more or less'; exit 0" << 20000 << "";
        // The message is printed with spaces around it and the pattern is anchored at both ends,
        // so the row also proves that the text is trimmed.
        QTest::addRow("failure with its message") << "printf '  libavcodec.so.59: cannot open  '; exit 1" << 20000
                                                  << "^libavcodec\\.so\\.59: cannot open$";
        // $$ is the shell's own process id, so the child itself dies of signal 11 instead of
        // returning an exit code.
        QTest::addRow("silent crash") << "kill -SEGV $$" << 20000
                                      << "^FFmpeg probe process crashed \\(signal 11\\) without a message$";
        QTest::addRow("silent failure") << "exit 3" << 20000
                                        << "^FFmpeg probe process failed \\(exit code 3\\) without a message$";
        // The script sleeps 20 s against a limit of 300 ms, so the wait has to run out first.
        QTest::addRow("hangs") << "sleep 20" << 300 << "응답하지 않습니다";
    }

    void probeChild()
    {
        QFETCH(QString, script);
        QFETCH(int, finishMs);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString program = dir.filePath("probe.sh");
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The child must be asked for the probe and nothing else.
        file.write("#!/bin/sh\n[ \"$*\" = \"--probe-ffmpeg\" ] || exit 9\n" + script.toUtf8() + "\n");
        // Closing flushes the script and drops the write handle; Linux refuses to execute a file
        // that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString error = runProbeChild(program, finishMs);
        // An empty pattern would match any error text, so success needs an exact comparison.
        if (expected.isEmpty())
            QCOMPARE(error, QString());
        else
            QVERIFY2(QRegularExpression(expected).match(error).hasMatch(), qPrintable(error));
    }

    void probeChildThatCannotStart()
    {
        const QString error = runProbeChild(QStringLiteral("/nonexistent/vask"));
        // Only the prefix is compared, which leaves the reason after it open.
        QVERIFY2(error.startsWith("FFmpeg probe process could not start: "), qPrintable(error));
    }

    // The version line names the libraries that are loaded, as ffprobe (the same libraries) does.
    void versionTextNamesTheLoadedLibraries()
    {
        const QString text = libavVersionText();
        const QRegularExpressionMatch ours =
            QRegularExpression("^libavformat (\\d+\\.\\d+\\.\\d+), libavcodec (\\d+\\.\\d+\\.\\d+) \\((.+)\\)$").match(text);
        QVERIFY2(ours.hasMatch(), qPrintable(text));
        const QString peer = QString::fromUtf8(mediatest::runTool("ffprobe", {"-version"}).out);
        const auto peerVersion = [&peer](const char *library) -> QString {
            // ffprobe pads its numbers, so spaces are allowed after the dots: "59. 37.100" is
            // rejoined as "59.37.100".
            const QRegularExpression line(QStringLiteral("%1\\s+(\\d+)\\.\\s*(\\d+)\\.\\s*(\\d+)").arg(QLatin1String(library)));
            const QRegularExpressionMatch m = line.match(peer);
            return m.captured(1) + '.' + m.captured(2) + '.' + m.captured(3);
        };
        QCOMPARE(ours.captured(1), peerVersion("libavformat"));
        QCOMPARE(ours.captured(2), peerVersion("libavcodec"));
        // Debian builds FFmpeg with GPL parts: the licence is whatever the library says.
        QVERIFY(peer.contains("--enable-gpl"));
        // The test is on the start of the text, so "LGPL" would not pass.
        QVERIFY2(ours.captured(3).startsWith("GPL"), qPrintable(ours.captured(3)));
    }

    // FFmpeg's own lines lose the secrets of the job's address before they are kept or logged.
    void scrubbedLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QString>("expected");
        // No secrets are passed here: the key is found by its place in the address, and the colon
        // after it is masked too.
        QTest::addRow("address in a line") << "[rtmp @ 0x1] Cannot open rtmp://h/live/abcd-key-99: refused" << QStringList()
                                           << "[rtmp @ 0x1] Cannot open rtmp://h/live/**** refused";
        QTest::addRow("bare key of the job") << "[flv @ 0x2] stream abcd-key-99 rejected" << QStringList{"abcd-key-99"}
                                             << "[flv @ 0x2] stream **** rejected";
        // Only the value is masked; the parameter after it stays readable.
        QTest::addRow("srt passphrase") << "[libsrt @ 0x3] srt://h:9000?passphrase=longsecret1&latency=20 failed"
                                        << QStringList{"longsecret1"}
                                        << "[libsrt @ 0x3] srt://h:9000?passphrase=****&latency=20 failed";
        QTest::addRow("very short secrets leave words alone") << "[tcp @ 0x4] a bad ab" << QStringList{"ab"}
                                                              << "[tcp @ 0x4] a bad ab";
    }

    void scrubbedLines()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, secrets);
        QFETCH(QString, expected);
        QCOMPARE(scrubLibavLine(line, secrets), expected);
    }
};

VASK_TEST_CLASS(LibavLoaderTest)
#include "tst_libavloader.moc"

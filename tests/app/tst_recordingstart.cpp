// StartRecording in the first seconds of a run, while the FFmpeg libraries still load: the
// loader's probe child is a script that holds the load until the test lets it go, so the call
// meets the loading state for certain. The loader is process-wide; nothing else in this test
// program loads FFmpeg.
#include "common/testmain.h"
#include "media/recorderfixture.h"

#include "core/mediafn/mediafunctionsmodule.h"
#include "media/ffmpeg/ffmpegloader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace recordertest;

class RecordingStartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startWhileTheLibrariesLoadFailsWithTheReason()
    {
        QTemporaryDir dir;
        const QString released = dir.filePath("released");
        const QString probe = dir.filePath("probe.sh");
        {
            QFile file(probe);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n[ \"$*\" = \"--probe-ffmpeg\" ] || exit 9\n"
                       "while [ ! -e '" + released.toUtf8() + "' ]; do sleep 0.05; done\nexit 0\n");
        }
        QFile::setPermissions(probe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        kelm::media::setApplicationFilePath(probe);
        kelm::media::startFfmpegPreload();
        if (!kelm::media::libavLoading())
            QSKIP("FFmpeg was loaded in this process before this test");

        const QString folder = dir.filePath("recordings");
        Bench b(folder);
        b.engine->addModule(std::make_unique<kelm::MediaFunctionsModule>(*b.engine));
        b.engine->services().provide<kelm::RecordingControl>(b.recorder.get());
        const auto startRecording = [&b] {
            return b.engine->executeFunction("StartRecording", {}, {}, {}, {}, {}, 1);
        };

        const kelm::FunctionResult early = startRecording();
        QVERIFY2(!early.ok, "a start that cannot write must not answer success");
        QVERIFY2(early.message.contains("FFmpeg 라이브러리를 불러오는 중입니다"), qPrintable(early.message));
        QVERIFY(!b.engine->state().recording);
        QVERIFY(b.engine->state().recordingFile.isEmpty());
        QVERIFY(!b.recorder->isRecording());
        QVERIFY(QDir(folder).entryList({"*.mp4"}, QDir::Files).isEmpty());

        // Once loaded, the same call records.
        QFile(released).open(QIODevice::WriteOnly);
        QTRY_VERIFY_WITH_TIMEOUT(!kelm::media::libavLoading(), 60000);
        QString why;
        QVERIFY2(kelm::media::libavAvailable(&why), qPrintable(why));
        const kelm::FunctionResult later = startRecording();
        QVERIFY2(later.ok, qPrintable(later.message));
        QVERIFY(Bench::waitFor([&b] { return b.recorder->active(); }));
        QVERIFY(b.engine->state().recording);
        playProgramme(b, 1.0);
        const QString file = b.recorder->currentInfo().file;
        QVERIFY(b.stop());
        QVERIFY(mediatest::probeField(file, "v", "nb_read_frames", true).toInt() > 0);
        b.engine->services().withdraw<kelm::RecordingControl>();
    }
};

VASK_TEST_CLASS(RecordingStartTest)
#include "tst_recordingstart.moc"

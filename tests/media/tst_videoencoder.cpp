/*
 * Checks how an encode configuration becomes a running video encoder, from text settings down to
 * packets and pixels. Table-driven tests cover the pure decisions first: which encoders are tried,
 * which private options they get, which H.264 level is chosen and which part of the picture is
 * cropped. The remaining tests carry those decisions into real work: a file is written and probed,
 * pictures are pushed through an opened encoder, and converted frames are read back sample by
 * sample. They share no state except the FFmpeg function table, which must be loaded before the
 * first of them runs.
 */
#include "common/testmain.h"
#include "mediafixture.h"
#include "packetcollector.h"

#include "media/ffmpeg/pictureconverter.h"
#include "media/outputs/videoencoder.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm::media;

namespace {

// Flattens the option pairs to one line, so that a row can compare names, values and order in a
// single string. A value may itself hold an equals sign: "x264-params" with "sliced-threads=0"
// reads "x264-params=sliced-threads=0". No options give an empty string.
QString joinedOptions(const QList<QPair<QByteArray, QByteArray>> &options)
{
    QStringList out;
    for (const auto &[key, value] : options)
        out << QString::fromLatin1(key + '=' + value);
    return out.join(',');
}

// Joins the candidates in the order the function returns them. The order is part of what is
// tested, since the expected text would differ if two encoders swapped places.
QString candidateNames(const EncodeConfig &config)
{
    QStringList names;
    for (const VideoCandidate &c : videoCandidates(config))
        names << QLatin1String(c.name);
    return names.join(',');
}

// Gives the converter a frame to write into, or a null pointer when the buffers can't be
// allocated, which callers check with QVERIFY. It goes through the loaded function table, so it
// relies on initTestCase() having passed.
FramePtr frameWithBuffers(AVPixelFormat format, QSize size)
{
    const FfmpegApi &av = *libavApi();
    FramePtr frame(av.av_frame_alloc());
    // The format and both dimensions must be set before av_frame_get_buffer(), which works out the
    // planes and their sizes from them.
    frame->format = format;
    frame->width = size.width();
    frame->height = size.height();
    // The 0 leaves the alignment to FFmpeg, so a row may be longer than the picture is wide.
    // Readers have to step by linesize and not by width.
    return av.av_frame_get_buffer(frame.get(), 0) == 0 ? std::move(frame) : nullptr;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". Column names
// and types there must match the QFETCH lines, or the test fails at run time and not when
// compiled.
class VideoEncoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt calls this before the other tests and runs none of them if it fails. That matters because
    // later code dereferences libavApi() without a check.
    void initTestCase()
    {
        QString why;
        QVERIFY2(mediatest::libavReady(&why), qPrintable(why));
    }

    // Hardware encoders come before the software one, which is last in the list and so remains as
    // the fallback. The codec name is matched without regard to case, as "h264" and "hevc" show.
    void candidates_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<bool>("hardware");
        QTest::addColumn<QString>("names");
        QTest::addRow("H.264, hardware first") << "H264" << true << "h264_vaapi,h264_nvenc,h264_qsv,libx264";
        QTest::addRow("H.264, software only") << "h264" << false << "libx264";
        QTest::addRow("unknown text is H.264") << "VP9" << false << "libx264";
        QTest::addRow("HEVC in lower case") << "hevc" << true << "hevc_vaapi,hevc_nvenc,hevc_qsv,libx265";
        QTest::addRow("AV1, software only") << "AV1" << false << "libaom-av1";
        // MPEG-2 and ProRes have a single candidate, so asking for hardware changes nothing here.
        QTest::addRow("MPEG-2") << "mpeg-2" << true << "mpeg2video";
        QTest::addRow("ProRes") << "ProRes" << true << "prores_ks";
        QTest::addRow("Motion-JPEG") << "MJPEG" << false << "mjpeg";
    }

    void candidates()
    {
        QFETCH(QString, codec);
        QFETCH(bool, hardware);
        QFETCH(QString, names);
        EncodeConfig config;
        config.videoCodec = codec;
        config.hardwareEncoder = hardware;
        QCOMPARE(candidateNames(config), names);
    }

    // The expected text pins the order of the options as well as their values. Empty settings are
    // rows of their own, because an empty level or preset must either leave the option out or
    // bring in a default.
    void options_data()
    {
        QTest::addColumn<QString>("encoder");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("lowLatency");
        QTest::addColumn<bool>("cbr");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("expected");
        // Low latency turns into tune=ll plus zerolatency=1, and constant bit rate into rc=cbr.
        // With both off, the rows below expect tune=hq, rc=vbr and no zerolatency.
        QTest::addRow("nvenc P7 live") << "h264_nvenc" << "P7" << true << true << "High" << "4.2"
                                       << "preset=p7,tune=ll,rc=cbr,profile=high,level=4.2,forced-idr=1,zerolatency=1";
        // The default picture is 1080p59.94, beyond what level 4.1 allows.
        QTest::addRow("nvenc level too low is raised") << "h264_nvenc" << "P7" << true << true << "High" << "4.1"
                                                       << "preset=p7,tune=ll,rc=cbr,profile=high,level=4.2,forced-idr=1,zerolatency=1";
        QTest::addRow("nvenc higher level is kept") << "h264_nvenc" << "P7" << true << true << "High" << "5"
                                                    << "preset=p7,tune=ll,rc=cbr,profile=high,level=5,forced-idr=1,zerolatency=1";
        // Preset names from P1 style text are case-sensitive: "P7" gives p7, but "p7" isn't
        // recognised and falls back to p4, as "fast" does in the next row.
        QTest::addRow("nvenc lower-case p7 keeps p4") << "h264_nvenc" << "p7" << false << false << "Main" << ""
                                                      << "preset=p4,tune=hq,rc=vbr,profile=main,forced-idr=1";
        // An unknown profile such as "x" becomes baseline. The level "auto" can't be compared with
        // the needed one, so it goes through as text.
        QTest::addRow("nvenc level not a number is passed on") << "h264_nvenc" << "fast" << false << false << "x" << "auto"
                                                               << "preset=p4,tune=hq,rc=vbr,profile=baseline,level=auto,forced-idr=1";
        QTest::addRow("hevc nvenc has no profile") << "hevc_nvenc" << "P2" << false << false << "High" << "5"
                                                   << "preset=p2,tune=hq,rc=vbr,forced-idr=1";
        QTest::addRow("qsv") << "h264_qsv" << "" << true << true << "" << "" << "preset=veryfast";
        QTest::addRow("vaapi") << "hevc_vaapi" << "" << true << true << "" << "" << "rc_mode=CBR";
        QTest::addRow("x264 live constant rate") << "libx264" << "" << true << true << "" << ""
                                                 << "preset=superfast,tune=zerolatency,x264-params=sliced-threads=0,nal-hrd=cbr";
        // A preset name meant for a hardware encoder is unknown to libx264 and must not reach it.
        // The live default, superfast, takes its place, while a real libx264 name such as "fast"
        // in the next row is kept.
        QTest::addRow("x264 live standing in for a hardware preset")
            << "libx264" << "Low Latency HQ" << true << false << "" << ""
            << "preset=superfast,tune=zerolatency,x264-params=sliced-threads=0";
        QTest::addRow("x264 live with the operator's preset") << "libx264" << "fast" << true << false << "" << ""
                                                              << "preset=fast,tune=zerolatency,x264-params=sliced-threads=0";
        // Without low latency the default preset is veryfast instead of superfast, and neither the
        // tune nor the thread setting is given.
        QTest::addRow("x264 archive") << "libx264" << "" << false << false << "" << "" << "preset=veryfast";
        QTest::addRow("x264 archive with the operator's preset") << "libx264" << "ultrafast" << false << false << ""
                                                                 << "" << "preset=ultrafast";
        QTest::addRow("x265 live") << "libx265" << "" << true << false << "" << ""
                                   << "preset=veryfast,tune=zerolatency,x265-params=log-level=error";
        QTest::addRow("x265 with the operator's preset") << "libx265" << "medium" << false << false << "" << ""
                                                         << "preset=medium,x265-params=log-level=error";
        QTest::addRow("aom live") << "libaom-av1" << "" << true << false << "" << ""
                                  << "usage=realtime,cpu-used=8,row-mt=1,lag-in-frames=0";
        QTest::addRow("prores sq") << "prores_ks" << "" << false << false << "SQ" << "" << "profile=standard,vendor=apl0";
        QTest::addRow("prores unknown is proxy") << "prores_ks" << "" << false << false << "4444" << ""
                                                 << "profile=proxy,vendor=apl0";
        QTest::addRow("mpeg-2 takes none") << "mpeg2video" << "" << true << true << "" << "" << "";
    }

    void options()
    {
        QFETCH(QString, encoder);
        QFETCH(QString, preset);
        QFETCH(bool, lowLatency);
        QFETCH(bool, cbr);
        QFETCH(QString, profile);
        QFETCH(QString, level);
        QFETCH(QString, expected);
        // Size and frame rate keep their defaults, and the expected nvenc levels depend on them. A
        // change to those defaults in EncodeConfig can therefore break rows of this table.
        EncodeConfig config;
        config.preset = preset;
        config.lowLatency = lowLatency;
        config.constantBitrate = cbr;
        config.profile = profile;
        config.level = level;
        const QByteArray name = encoder.toLatin1();
        QCOMPARE(joinedOptions(videoEncoderOptions(name.constData(), config)), expected);
    }

    void profileAndLevel()
    {
        QCOMPARE(h264ProfileNumber("HIGH", false), 100);
        QCOMPARE(h264ProfileNumber("main", true), 77);
        // 578 is 66, the baseline number, plus 512, FFmpeg's flag for the constrained form.
        QCOMPARE(h264ProfileNumber("Baseline", false), 578); // constrained baseline
        QCOMPARE(h264ProfileNumber("Baseline", true), 66);   // what libx264's wrapper reads
        QCOMPARE(levelNumber("4.1"), 41);
        // Levels are held as ten times their value, so "5" becomes 50, and blanks around the
        // number are ignored.
        QCOMPARE(levelNumber(" 5 "), 50);
        QCOMPARE(levelNumber("auto"), -1);
        // Qt's number parsing accepts "inf" and "nan" as doubles, so a successful parse isn't
        // enough. Neither can be converted to an int, hence the same -1 as for plain text.
        QCOMPARE(levelNumber("inf"), -1);
        QCOMPARE(levelNumber("nan"), -1);
    }

    // The level a stream needs from its size, rate and bit rate (buffer: twice the rate unless
    // the rate is constant), and what a configured level becomes.
    void levelFollowsTheStream_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rateNum");
        QTest::addColumn<int>("rateDen");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<bool>("cbr");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<int>("needed");
        QTest::addColumn<int>("given");
        // 1280x720 is 80 x 45 = 3600 macroblocks, and at 59.94 a second that makes about 215,800.
        // Level 3.1 stops at 108,000 and 3.2 at 216,000, so 3.2 just fits.
        QTest::addRow("720p59.94") << QSize(1280, 720) << 60000 << 1001 << 4500 << false << "Main" << "3.1" << 32 << 32;
        QTest::addRow("720p30") << QSize(1280, 720) << 30 << 1 << 2500 << false << "Baseline" << "3.1" << 31 << 31;
        // Here the buffer decides, not the picture: twice 20,000 is 40,000 kbit, which first fits
        // level 4.1. The next row halves the buffer with a constant rate and gets by with 3.2.
        QTest::addRow("720p30 at 20 Mbit/s") << QSize(1280, 720) << 30 << 1 << 20000 << false << "Main" << "3.1" << 41 << 41;
        QTest::addRow("720p30 at 20 Mbit/s constant") << QSize(1280, 720) << 30 << 1 << 20000 << true << "Main" << "3.1" << 32 << 32;
        // High profile may use 1.25 times the bit rate of Main: 20,000 x 1.25 = 25,000 at level
        // 3.2, which leaves room for 24,000.
        QTest::addRow("720p30 at 24 Mbit/s High") << QSize(1280, 720) << 30 << 1 << 24000 << true << "High" << "3.1" << 32 << 32;
        // A width that isn't a multiple of 16 counts as rounded up: 854 takes 54 macroblocks, so
        // 54 x 30 x 30 = 48,600 a second, above the 40,500 of level 3.0.
        QTest::addRow("480p30") << QSize(854, 480) << 30 << 1 << 1000 << false << "Baseline" << "3.1" << 31 << 31;
        QTest::addRow("360p30") << QSize(640, 360) << 30 << 1 << 750 << false << "Baseline" << "3.0" << 30 << 30;
        // The stream needs 4.0 but 4.1 was configured. The configured level is a lower bound, so
        // the higher of the two is given.
        QTest::addRow("1080p30") << QSize(1920, 1080) << 30 << 1 << 4500 << false << "High" << "4.1" << 40 << 41;
        QTest::addRow("1080p59.94") << QSize(1920, 1080) << 60000 << 1001 << 6000 << false << "High" << "4.1" << 42 << 42;
        QTest::addRow("1080p60") << QSize(1920, 1080) << 60 << 1 << 6000 << false << "Main" << "4.2" << 42 << 42;
        QTest::addRow("vertical 1080x1920 at 60") << QSize(1080, 1920) << 60 << 1 << 6000 << false << "Main" << "4.2" << 42 << 42;
        QTest::addRow("4K30") << QSize(3840, 2160) << 30 << 1 << 20000 << false << "High" << "5.1" << 51 << 51;
        QTest::addRow("4K60") << QSize(3840, 2160) << 60 << 1 << 30000 << false << "High" << "5.1" << 52 << 52;
        QTest::addRow("higher level kept") << QSize(1280, 720) << 30 << 1 << 2500 << false << "Main" << "4.2" << 31 << 42;
        // Without a usable number the result is -1 and the encoder picks the level itself, even
        // though the needed level is known.
        QTest::addRow("no level: the encoder's") << QSize(1920, 1080) << 60 << 1 << 6000 << false << "Main" << "" << 42 << -1;
        QTest::addRow("auto: the encoder's") << QSize(1920, 1080) << 60 << 1 << 6000 << false << "Main" << "auto" << 42 << -1;
    }

    void levelFollowsTheStream()
    {
        QFETCH(QSize, size);
        QFETCH(int, rateNum);
        QFETCH(int, rateDen);
        QFETCH(int, kbps);
        QFETCH(bool, cbr);
        QFETCH(QString, profile);
        QFETCH(QString, configured);
        QFETCH(int, needed);
        QFETCH(int, given);
        EncodeConfig config;
        config.sourceSize = config.outputSize = size;
        config.frameRateNum = rateNum;
        config.frameRateDen = rateDen;
        config.videoBitrateKbps = kbps;
        config.constantBitrate = cbr;
        config.profile = profile;
        config.level = configured;
        const bool high = profile == "High";
        // Must follow the buffer rule stated above the table. For 4500 kbit/s it is 4500 when
        // constant and 9000 otherwise.
        const qint64 buffer = cbr ? kbps : 2 * kbps;
        QCOMPARE(h264LevelFor(size, config.encodedFrameRate(), kbps, buffer, high), needed);
        QCOMPARE(effectiveH264Level(config), given);
    }

    // A 720p59.94 stream set up for level 3.1 is written with the level its size and rate
    // need, as ffprobe reads it from the stream.
    void encodedStreamCarriesTheLevel()
    {
        QTemporaryDir dir;
        EncodeConfig config;
        config.target = dir.filePath("level.mp4");
        config.container = "mp4";
        config.sourceSize = config.outputSize = QSize(1280, 720);
        config.frameRateNum = 60000;
        config.frameRateDen = 1001;
        config.videoCodec = "H264";
        // Keeps the test independent of the machine's graphics hardware: libx264 is then the sole
        // H.264 candidate.
        config.hardwareEncoder = false;
        config.profile = "Main";
        config.level = "3.1";
        config.videoBitrateKbps = 4500;
        config.audioEnabled = false;
        QString error;
        QVERIFY2(mediatest::writeProgramme(config, 12, &error), qPrintable(error));
        QCOMPARE(mediatest::probeField(config.target, "v", "profile"), QString("Main"));
        QCOMPARE(mediatest::probeField(config.target, "v", "level"), QString("32"));
    }

    void crop_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QString>("scaling");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addRow("original") << QSize(1920, 1080) << "Original" << 0 << 1920;
        QTest::addRow("square") << QSize(1920, 1080) << "Square (1:1)" << 420 << 1080;
        // 1080 x 9 / 16 = 607.5 becomes 608, and the crop is centred: (1920 - 608) / 2 = 656.
        QTest::addRow("vertical rounds 607.5 up") << QSize(1920, 1080) << "Vertical 9:16" << 656 << 608;
        QTest::addRow("prefix is case-sensitive") << QSize(1920, 1080) << "square" << 0 << 1920;
        // The square would be 719 wide, but the width goes down to the even 718. The start is
        // (1279 - 718) / 2 = 280.5, cut to 280.
        QTest::addRow("odd widths become even") << QSize(1279, 719) << "Square" << 280 << 718;
        // 1280 x 9 / 16 is exactly 720, the full width, so nothing is cut off.
        QTest::addRow("portrait source stays whole") << QSize(720, 1280) << "Vertical" << 0 << 720;
    }

    void crop()
    {
        QFETCH(QSize, source);
        QFETCH(QString, scaling);
        QFETCH(int, x);
        QFETCH(int, width);
        const PictureConverter::Crop crop = PictureConverter::cropFor(source, scaling);
        QCOMPARE(crop.x, x);
        QCOMPARE(crop.width, width);
    }

    // Every second pushed picture is kept; repeats, gaps and wrong sizes are dropped.
    void frameDivisorKeepsEveryNth()
    {
        // MJPEG has one software candidate, which makes the label predictable.
        EncodeConfig config;
        config.videoCodec = "MJPEG";
        config.sourceSize = config.outputSize = QSize(64, 36);
        config.frameDivisor = 2;
        VideoEncoder encoder;
        QString label, error;
        QVERIFY2(encoder.open(config, false, &label, &error), qPrintable(error));
        QCOMPARE(label, QString("mjpeg"));
        QVERIFY(encoder.setUpConversion(PictureConverter::cropFor(config.sourceSize, config.scaling), &error));
        mediatest::PacketCollector collector;
        const QImage picture = mediatest::counterPicture(config.sourceSize, 1);
        // With a divisor of 2, indices 0, 2, 4 and 8 are encoded as 0, 1, 2 and 4. The odd ones
        // and the second 4 are skipped, and the gap after 4 stays visible as the missing 3. A
        // skipped picture still returns true, so it doesn't count as an error.
        for (qint64 index : {0, 1, 2, 3, 4, 4, 8})
            QVERIFY(encoder.encodePicture(picture, index, collector));
        // Index 10 would be due, as would 12 below, so these two are dropped for their wrong size
        // and null image alone. Otherwise timestamps 5 and 6 would appear.
        QVERIFY(encoder.encodePicture(mediatest::counterPicture(QSize(62, 36), 1), 10, collector));
        QVERIFY(encoder.encodePicture(QImage(), 12, collector));
        // Frame threads hold pictures back until the end of the stream.
        QCOMPARE(libavApi()->avcodec_send_frame(encoder.context(), nullptr), 0);
        // Has to come after the null frame above, which puts the encoder into draining mode so
        // that it hands out the pictures it still holds.
        collector.drainPackets(encoder.context(), nullptr);
        QCOMPARE(collector.timestamps(encoder.context()), (QList<qint64>{0, 1, 2, 4}));
        encoder.release();
    }

    // A square crop takes the middle of the picture, through the built-in converter (same
    // size) and through FFmpeg's scaler (smaller).
    void squareCropTakesTheMiddle()
    {
        const QSize source(64, 32);
        QImage picture(source, QImage::Format_RGBA8888_Premultiplied);
        picture.fill(Qt::black);
        // The white block covers columns 16 to 47, exactly the centred 32-wide crop of a 64-wide
        // picture. The painter is a temporary and ends with this statement, before the picture is
        // read.
        QPainter(&picture).fillRect(QRect(16, 0, 32, 32), Qt::white);
        for (const QSize target : {QSize(32, 32), QSize(16, 16)}) {
            PictureConverter converter;
            QVERIFY(converter.setUp(source, PictureConverter::cropFor(source, "Square"), AV_PIX_FMT_YUV420P, target, false, 1));
            const FramePtr frame = frameWithBuffers(AV_PIX_FMT_YUV420P, target);
            QVERIFY(frame);
            QVERIFY(converter.convert(picture, frame.get()));
            // White is 235 in limited range, and 234 allows for rounding. A crop off by even a few
            // columns would bring black in at one edge, so the whole top row is checked.
            for (int x = 0; x < target.width(); ++x)
                QVERIFY2(frame->data[0][x] >= 234, qPrintable(QStringLiteral("column %1 of %2").arg(x).arg(target.width())));
        }
    }

    // BT.709 limited-range values of flat colours, from the built-in converter (same size) and
    // from FFmpeg's scaler (a scaled target), for both byte orders of 32-bit pictures.
    void colours_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("cb");
        QTest::addColumn<int>("cr");
        QTest::addRow("white") << QColor(255, 255, 255) << 235 << 128 << 128;
        QTest::addRow("black") << QColor(0, 0, 0) << 16 << 128 << 128;
        QTest::addRow("grey") << QColor(128, 128, 128) << 126 << 128 << 128;
        // Luma for red is 16 + 219 x 0.2126, about 62.6, so 63. BT.601 weights would give a
        // clearly higher value, which is how the row tells the two matrices apart.
        QTest::addRow("red") << QColor(255, 0, 0) << 63 << 102 << 240;
        QTest::addRow("green") << QColor(0, 255, 0) << 173 << 42 << 26;
        QTest::addRow("blue") << QColor(0, 0, 255) << 32 << 240 << 118;
    }

    void colours()
    {
        QFETCH(QColor, colour);
        QFETCH(int, y);
        QFETCH(int, cb);
        QFETCH(int, cr);
        const QSize source(64, 32);
        // The two formats store red and blue in opposite places on little-endian machines. Mixing
        // them up would swap the results of the red and blue rows, for example luma 63 against 32.
        for (const QImage::Format format : {QImage::Format_RGBA8888_Premultiplied, QImage::Format_ARGB32_Premultiplied}) {
            QImage picture(source, format);
            picture.fill(colour);
            for (const QSize target : {QSize(64, 32), QSize(32, 16)}) {
                PictureConverter converter;
                QVERIFY(converter.setUp(source, PictureConverter::cropFor(source, "Original"), AV_PIX_FMT_NV12, target, false, 1));
                // Makes sure that both paths are really taken: the built-in converter for the same
                // size, FFmpeg's scaler for the half size.
                QCOMPARE(converter.direct(), target == source);
                const FramePtr frame = frameWithBuffers(AV_PIX_FMT_NV12, target);
                QVERIFY(frame);
                QVERIFY(converter.convert(picture, frame.get()));
                const QString where = QStringLiteral("format %1, target %2").arg(int(format)).arg(target.width());
                // Any sample would do for a flat colour; this one also exercises the row stride,
                // as it lies in row 5, column 7.
                QVERIFY2(qAbs(frame->data[0][5 * frame->linesize[0] + 7] - y) <= 1, qPrintable(where));
                // NV12 keeps Cb and Cr interleaved in the second plane at half the resolution.
                // Byte 4 of a row is the Cb of the third pair and byte 5 its Cr, and row 3 exists
                // even in the smaller target with its 8 chroma rows.
                QVERIFY2(qAbs(frame->data[1][3 * frame->linesize[1] + 4] - cb) <= 1, qPrintable(where));
                QVERIFY2(qAbs(frame->data[1][3 * frame->linesize[1] + 5] - cr) <= 1, qPrintable(where));
            }
        }
    }
};

VASK_TEST_CLASS(VideoEncoderTest)
#include "tst_videoencoder.moc"

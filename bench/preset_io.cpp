// Times writing and reading the preset XML of a production with 100 inputs.
#include "benchcheck.h"
#include "preset/elementtable.h"
#include "preset/presetxml.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// Builds a production in memory, writes it to XML 200 times, reads the last result back 200 times
// and prints the mean time of each direction. The written bytes are the reader's input, so writing
// has to come first. The goals are only printed; what the checks demand is output that is not
// empty and reads back with 100 inputs.
kelm::preset::PresetDocument benchProduction(int inputCount)
{
    kelm::preset::PresetDocument document;
    document.hasRecording = true;
    for (int i = 0; i < inputCount; ++i) {
        kelm::InputItem input;
        input.key = QUuid::createUuid();
        input.type = (i % 4 == 0) ? 3 : (i % 4 == 1) ? 4 : (i % 4 == 2) ? 2 : 1;
        input.title = QStringLiteral("Input %1").arg(i + 1);
        input.file = QStringLiteral("/media/show/clip%1.mp4").arg(i + 1);
        input.colour = QColor(10, 20, i % 256);
        input.deviceName = QStringLiteral("Camera %1").arg(i);
        input.audioDeviceId = (i % 2) ? QStringLiteral("hw:%1").arg(i) : QString();
        input.size = QSize(1920, 1080);
        input.fps = 29.97;
        input.duration = 120000 + i;
        // Type 4 falls on i % 4 == 1, an odd i that got a device id above, so types 3 and 4 both
        // have sound: 50 of 100 inputs.
        input.hasAudio = input.type == 3 || (input.type == 4 && !input.audioDeviceId.isEmpty());
        document.inputs << input;
    }
    for (int s = 0; s < 8; ++s) {
        kelm::Shortcut shortcut;
        shortcut.key = QStringLiteral("F%1").arg(s + 1);
        shortcut.function = QStringLiteral("Cut");
        document.shortcuts << shortcut;
    }
    // Needs at least two inputs, since at() does not accept an index past the end.
    document.previewKey = document.inputs.at(1).key;
    document.activeKey = document.inputs.at(0).key;
    return document;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const kelm::preset::PresetDocument document = benchProduction(100);
    // The engine's own elements: these inputs hold none of a module's.
    const kelm::preset::InputElements elements;
    const int rounds = 200;

    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    for (int i = 0; i < rounds; ++i)
        bytes = kelm::writePresetXml(elements, document);
    benchcheck::require(!bytes.isEmpty(), QStringLiteral("the preset writer wrote nothing"));
    // Nanoseconds over rounds, then to milliseconds: 1e9 ns in 200 rounds is 5 ms each.
    const double writeMs = double(timer.nsecsElapsed()) / rounds / 1e6;

    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        // A fresh document each round, so no round reads into the inputs of the one before;
        // building and freeing it is part of the read time.
        kelm::preset::PresetDocument read;
        QString error;
        benchcheck::require(kelm::readPresetXml(elements, bytes, &read, &error) && read.inputs.size() == 100,
                            QStringLiteral("the preset did not read back whole: %1").arg(error));
    }
    const double readMs = double(timer.nsecsElapsed()) / rounds / 1e6;

    std::printf("preset of 100 inputs (%lld bytes): write %.3f ms (goal < 10 ms), read %.3f ms "
                "(goal < 20 ms)\n",
                static_cast<long long>(bytes.size()), writeMs, readMs);
    return 0;
}

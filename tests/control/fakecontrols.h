// Stand-ins for the system's MIDI devices and game controllers: a MIDI back end whose inputs
// the test plays and whose outputs record the bytes sent, and controllers whose samples the
// test sets. Test thread only.
#pragma once

#include "control/gamepad.h"
#include "control/midibackend.h"

#include <QStringList>
#include <array>

namespace kelm::testing {

class FakeMidi final : public control::midi::Backend
{
public:
    QStringList inputs{QStringLiteral("Pad A"), QStringLiteral("Pad B")};
    QStringList outputs{QStringLiteral("Lights 1"), QStringLiteral("Lights 2")};
    QStringList openInputsNamed;
    QStringList openOutputsNamed;
    QStringList sent; // "<device>: <bytes in hex>", in sending order

    QStringList inputNames() const override { return inputs; }
    QStringList outputNames() const override { return outputs; }
    void openInputs(const QStringList &names, control::midi::Handler handler) override
    {
        openInputsNamed.clear();
        for (const QString &name : inputs) {
            if (names.contains(name))
                openInputsNamed << name;
        }
        m_handler = std::move(handler);
    }
    void openOutputs(const QStringList &names) override
    {
        openOutputsNamed.clear();
        for (const QString &name : outputs) {
            if (names.contains(name))
                openOutputsNamed << name;
        }
    }
    void send(const QString &device, const control::midi::Message &message) override
    {
        const QByteArray bytes = control::midi::messageBytes(message);
        for (const QString &name : std::as_const(openOutputsNamed)) {
            if (!bytes.isEmpty() && (device.isEmpty() || device == name))
                sent << name + QStringLiteral(": ") + QString::fromLatin1(bytes.toHex(' '));
        }
    }
    QString statusText() const override { return {}; }

    // A message arriving on an input, delivered when that input is open.
    void play(const QString &device, int status, int data1, int data2)
    {
        if (m_handler && openInputsNamed.contains(device))
            m_handler(device, control::midi::messageFromBytes(status, data1, data2));
    }

    // The messages sent since the last call.
    QStringList takeSent() { return std::exchange(sent, {}); }

private:
    control::midi::Handler m_handler;
};

class FakePads final : public control::gamepad::Reader
{
public:
    std::array<control::gamepad::State, control::gamepad::slotCount> pads{};

    bool readState(int slot, control::gamepad::State &state) override
    {
        state = pads[size_t(slot)];
        return state.connected;
    }
    QString statusText() const override { return {}; }
};

} // namespace kelm::testing

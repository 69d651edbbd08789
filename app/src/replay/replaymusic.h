// The background music of replay playback: the music file decoded into 48 kHz interleaved
// stereo float, at most its first 600 s, on a thread of its own, through the decoder the
// program hands over (the replay engine decodes no media files itself). One file at a time: a
// new load forgets the one before. Public operations and signals: GUI thread.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace kelm::replay {

class MusicDecoder
{
public:
    virtual ~MusicDecoder() = default;
    // Called on the music thread. False with the reason when the file gives no sound; stops
    // early, keeping what it has, at maxSamples or when cancel is set.
    virtual bool decode(const QString &path, qint64 maxSamples, const std::atomic_bool &cancel,
                        std::vector<float> *samples, QString *error) = 0;
};

class ReplayMusic : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 maxSamples = 57600000; // 600 s of stereo at 48 kHz

    explicit ReplayMusic(QObject *parent = nullptr);
    // Cancels and joins a running decode.
    ~ReplayMusic() override;

    void setDecoder(std::shared_ptr<MusicDecoder> decoder);
    void load(const QString &path);
    // Forgets a running decode: it reports nothing.
    void cancel();
    // The last loaded music; empty afterwards.
    std::vector<float> takeSamples() { return std::move(m_result); }

Q_SIGNALS:
    // The samples wait in takeSamples().
    void loaded(const QString &path);
    void failed(const QString &path, const QString &error);

private:
    void join();

    std::shared_ptr<MusicDecoder> m_decoder;
    std::thread m_thread;
    std::shared_ptr<std::atomic_bool> m_cancel;
    quint64 m_generation = 0;
    std::vector<float> m_result;
};

} // namespace kelm::replay

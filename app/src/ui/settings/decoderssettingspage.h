// The decoders page of the settings dialog: preferred deinterlacing, the FFmpeg file patterns
// and the decoder choices of another platform, all only stored. Also the small helpers the
// about, decoders and performance pages share. GUI thread.
#pragma once

#include <QScrollArea>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

namespace kelm {
struct Settings;
}

namespace kelm::ui {

// Makes the scroll area resizable, frameless and without a horizontal scroll bar, and returns
// the content widget the page builds on.
QWidget *makeScrollPage(QScrollArea *page);
// The grey note under a page or a group.
QLabel *makeDarkNoteLabel(const QString &text, QWidget *parent);
QComboBox *comboWithItems(const QStringList &items, QWidget *parent);
// Selects the item whose text equals text exactly, else the first (fixed lists only).
void selectComboTextOrFirst(QComboBox *combo, const QString &text);

class DecodersSettingsPage : public QScrollArea
{
    Q_OBJECT

public:
    static const QStringList deinterlaceModes; // "None", "Blend", "Discard"

    explicit DecodersSettingsPage(QWidget *parent = nullptr);

    void loadFrom(const Settings &settings);
    void storeInto(Settings &settings) const;

private:
    QComboBox *addDecoderRow(QFormLayout *form, const QString &label, const QString &note);

    QComboBox *m_cameraDeinterlace = nullptr;
    QComboBox *m_playbackDeinterlace = nullptr;
    QLineEdit *m_ffmpegPatterns = nullptr;
    QComboBox *m_mpeg2Video = nullptr;
    QComboBox *m_mpegAudio = nullptr;
    QComboBox *m_x264Video = nullptr;
    QCheckBox *m_useDeinterlacing = nullptr;
};

} // namespace kelm::ui

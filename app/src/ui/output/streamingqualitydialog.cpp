/*
 * Builds a form from one stream's quality and the shared streaming settings, then turns its
 * controls back into those two structures on request. The constructor fills every control and
 * nothing is written while the dialog is open. After acceptance quality() starts from the copy
 * kept in m_initial and overlays what the controls hold, while commonSettings() writes into a
 * block the caller owns. Both getters are const and read the live widgets, so they must be called
 * while the dialog object still exists.
 */
#include "ui/output/streamingqualitydialog.h"

#include "core/busnames.h"
#include "core/streamservices.h"
#include "ui/notavailable.h"
#include "ui/output/outputdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace kelm::ui {
namespace {

// Both ends are included: numberTexts(1, 32) gives "1" to "32". A first above last gives an empty
// list.
QStringList numberTexts(int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

} // namespace

StreamingQualityDialog::StreamingQualityDialog(const OutputsConfig::StreamQuality &quality,
                                               const OutputsConfig::Streaming &common, QWidget *parent)
    : QDialog(parent), m_initial(quality)
{
    setObjectName(QStringLiteral("streamingQualityDialog"));
    setWindowTitle(tr("송출 품질"));
    auto *form = new QFormLayout(this);
    // Boxes made here are not editable, so the getters read their text back without the checks the
    // free-text bitrate and size fields need.
    auto list = [this](const QStringList &entries, const QString &value, const QString &name = QString()) {
        auto *box = new QComboBox(this);
        box->addItems(entries);
        box->setObjectName(name);
        selectComboText(box, value);
        return box;
    };

    // Editable, so a bitrate outside the offered list can be typed; quality() therefore has to
    // parse and limit the text.
    m_videoKbps = new QComboBox(this);
    m_videoKbps->setEditable(true);
    m_videoKbps->addItems(videoBitrateChoices());
    selectComboText(m_videoKbps, QString::number(quality.videoKbps));
    m_size = new QLineEdit(QStringLiteral("%1 x %2").arg(quality.width).arg(quality.height), this);
    m_audioKbps = list(audioBitrateChoices(), QString::number(quality.audioKbps));
    // The order matters: quality() reads the source from the position, not the text, so "Output 3"
    // at index 2 comes back as 3.
    m_source = list({QStringLiteral("Output 1"), QStringLiteral("Output 2"), QStringLiteral("Output 3"),
                     QStringLiteral("Output 4")},
                    QStringLiteral("Output %1").arg(quality.source));
    m_format = list({QStringLiteral("H264"), QStringLiteral("AV1"), QStringLiteral("HEVC")}, quality.format,
                    QStringLiteral("streamFormat"));
    m_profile = list({QStringLiteral("Baseline"), QStringLiteral("Main"), QStringLiteral("High")}, quality.profile);
    m_level = list(h264LevelChoices(), quality.level);
    // The preset names differ between hardware and x264 encoding. The choice between the lists is
    // made once, which suffices because this form has no control that changes hardwareEncoder.
    m_preset = list(quality.hardwareEncoder ? hardwarePresetChoices() : x264PresetChoices(), quality.preset);
    m_crop = list({QStringLiteral("Original"), QStringLiteral("Square (1:1)"), QStringLiteral("Vertical (9:16)")},
                  quality.crop);
    // Shown for information: the sole entry is fixed, the box is disabled, and quality() does not
    // read it, hence a local variable and no member.
    auto *audioFormat = list({QStringLiteral("AAC")}, QStringLiteral("AAC"));
    audioFormat->setEnabled(false);
    m_audioChannels = list(audioRoutingChoiceNames(), quality.audioChannels);
    m_audioChannels->setToolTip(tr("송출할 믹스: 마스터, 버스 하나 또는 버스 조합(채널을 나란히). 여러 채널을 받지 않는 "
                                   "서비스가 많으니 보통은 마스터나 버스 하나를 쓰세요."));
    form->addRow(tr("비디오 비트레이트 (kbps)"), m_videoKbps);
    form->addRow(tr("인코딩 크기"), m_size);
    form->addRow(tr("오디오 비트레이트 (kbps)"), m_audioKbps);
    form->addRow(tr("비디오 > 소스"), m_source);
    form->addRow(tr("비디오 > 형식"), m_format);
    form->addRow(tr("비디오 > 프로필"), m_profile);
    form->addRow(tr("비디오 > 레벨"), m_level);
    form->addRow(tr("비디오 > 프리셋"), m_preset);
    form->addRow(tr("비디오 > 화면 비율 / 자르기"), m_crop);
    form->addRow(tr("오디오 > 형식"), audioFormat);
    form->addRow(tr("오디오 > 채널"), m_audioChannels);

    auto *heading = new QLabel(tr("모든 스트림 공통 설정"), this);
    QFont bold = heading->font();
    bold.setWeight(QFont::Bold);
    heading->setFont(bold);
    form->addRow(heading);
    // The 'g' format drops trailing zeros, so 2.0 is looked up as "2" and 2.5 as "2.5".
    m_keyframe = list(keyframeIntervalChoices(), QString::number(common.keyframeSec, 'g', 6));
    m_delay = list(streamDelayChoices(), QString::number(common.delaySec));
    // The outputs send without a delay: the stored value is kept, the choice is not offered.
    markNotAvailable(m_delay, tr("송출 지연 (초)"));
    m_threads = list(numberTexts(1, 32), QString::number(common.threads));
    m_buffer = list(numberTexts(1, 60), QString::number(common.networkBufferSec));
    form->addRow(tr("키프레임 간격 (초)"), m_keyframe);
    form->addRow(tr("송출 지연 (초)"), m_delay);
    form->addRow(tr("스레드"), m_threads);
    form->addRow(tr("네트워크 버퍼 (초)"), m_buffer);
    auto *checks = new QHBoxLayout;
    m_strictCbr = new QCheckBox(tr("엄격한 CBR"), this);
    m_nalCbr = new QCheckBox(tr("NAL CBR"), this);
    m_keyframeAligned = new QCheckBox(tr("키프레임 정렬"), this);
    m_strictCbr->setChecked(common.strictCbr);
    m_nalCbr->setChecked(common.nalCbr);
    m_keyframeAligned->setChecked(common.keyframeAligned);
    checks->addWidget(m_strictCbr);
    checks->addWidget(m_nalCbr);
    checks->addWidget(m_keyframeAligned);
    form->addRow(checks);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Save)->setText(tr("저장"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("취소"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    // Ties the dialog to the layout's size hint, so the user cannot resize it.
    form->setSizeConstraint(QLayout::SetFixedSize);
}

// Starting from m_initial keeps whatever the form does not show, such as hardwareEncoder, and
// keeps the old size when the typed one is unusable.
OutputsConfig::StreamQuality StreamingQualityDialog::quality() const
{
    OutputsConfig::StreamQuality q = m_initial;
    bool ok = false;
    const int kbps = m_videoKbps->currentText().trimmed().toInt(&ok);
    // Text that is no integer, or too large for an int, becomes 50 just like a value below it:
    // "6000" gives 6000, "20" gives 50, "abc" gives 50.
    q.videoKbps = ok ? std::max(kbps, 50) : 50;
    QString size = m_size->text();
    size.remove(QRegularExpression(QStringLiteral("\\s")));
    // With the white space gone and either case of x accepted, "1280 X 720" splits into 1280 and
    // 720. "1280x" leaves one part, so the size stays as it was.
    const QStringList parts = size.split(QLatin1Char('x'), Qt::SkipEmptyParts, Qt::CaseInsensitive);
    if (parts.size() == 2) {
        bool okWidth = false;
        bool okHeight = false;
        const int width = parts.at(0).toInt(&okWidth);
        const int height = parts.at(1).toInt(&okHeight);
        // Width and height are taken together or not at all: "1280x8" changes neither.
        if (okWidth && okHeight && width >= 16 && height >= 16) {
            q.width = width;
            q.height = height;
        }
    }
    q.audioKbps = m_audioKbps->currentText().toInt();
    q.source = m_source->currentIndex() + 1;
    q.format = m_format->currentText();
    q.profile = m_profile->currentText();
    q.level = m_level->currentText();
    q.preset = m_preset->currentText();
    q.crop = m_crop->currentText();
    q.audioChannels = m_audioChannels->currentText();
    // An untouched form keeps its name, which matters because StreamingSettingsDialog::showSlot
    // finds the preset by that name. A change to H264, 720 lines, 4000 and 128 kbps is named
    // "Custom H264 720p 4000kbps AAC 128kbps". Profile, level and crop are not part of the name,
    // so different qualities can share one.
    OutputsConfig::StreamQuality named = q;
    named.name = m_initial.name;
    if (!(named == m_initial))
        q.name = QStringLiteral("Custom %1 %2p %3kbps AAC %4kbps")
                     .arg(q.format)
                     .arg(q.height)
                     .arg(q.videoKbps)
                     .arg(q.audioKbps);
    return q;
}

void StreamingQualityDialog::commonSettings(OutputsConfig::Streaming *block) const
{
    block->keyframeSec = m_keyframe->currentText().toDouble();
    block->delaySec = m_delay->currentText().toInt();
    block->threads = m_threads->currentText().toInt();
    block->networkBufferSec = m_buffer->currentText().toInt();
    block->strictCbr = m_strictCbr->isChecked();
    block->nalCbr = m_nalCbr->isChecked();
    block->keyframeAligned = m_keyframeAligned->isChecked();
}

} // namespace kelm::ui

/*
 * Builds a scrolling form of decoder choices and carries their values between the widgets and a
 * Settings object. The constructor makes the widgets, loadFrom fills them, and storeInto reads
 * them back, so an edit reaches a Settings object when storeInto is called and not while the user
 * types. The combo boxes are stored by their visible text, which ties the item texts to the saved
 * values. The free functions at the top do the repeated widget work.
 */
#include "ui/settings/decoderssettingspage.h"

#include "core/settings.h"
#include "ui/output/outputdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelm::ui {

// The page takes ownership of the content widget through setWidget. Layouts and children belong on
// the returned widget, not on the page itself. As the content is resized with the viewport,
// word-wrapped labels reflow to its width, which is why the page can do without a horizontal
// scroll bar.
QWidget *makeScrollPage(QScrollArea *page)
{
    page->setWidgetResizable(true);
    page->setFrameShape(QFrame::NoFrame);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    page->setWidget(content);
    return content;
}

QLabel *makeDarkNoteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #6b737c;"));
    return label;
}

// The items keep the order of the list, so the first one, at index 0, is the fallback that
// selectComboTextOrFirst uses.
QComboBox *comboWithItems(const QStringList &items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    return combo;
}

// The reset to index 0 has to come before the search: without it, a text that is not in the list
// would leave the item of an earlier load selected. With "None", "Blend" and "Discard", the text
// "Discard" ends at index 2 and an unlisted "Other" at index 0. The combo must already hold its
// items.
void selectComboTextOrFirst(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(0);
    selectComboText(combo, text);
}

// These texts are both the labels and the values written to the settings, so they are not passed
// through tr(). Renaming one would make a saved value miss its item and fall back to the first.
const QStringList DecodersSettingsPage::deinterlaceModes = {QStringLiteral("None"), QStringLiteral("Blend"),
                                                            QStringLiteral("Discard")};

namespace {

// A field of fixed width followed by a stretch.
QHBoxLayout *decoderFieldRow(QWidget *field)
{
    // The same width as the combo boxes of addDecoderRow, so that the fields of all groups line
    // up. The row is made without a parent; the form layout it is added to takes it over.
    field->setFixedWidth(290);
    auto *row = new QHBoxLayout;
    row->addWidget(field);
    row->addStretch();
    return row;
}

} // namespace

DecodersSettingsPage::DecodersSettingsPage(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("decodersSettingsPage"));
    // Must run before the first addDecoderRow, which gets the content widget back through
    // widget().
    QWidget *content = makeScrollPage(this);
    const QString app = QCoreApplication::applicationName();
    const QString directShowNote = tr("%1은 DirectShow 디코더를 쓰지 않습니다 (Windows·macOS 모두 FFmpeg). 값은 저장만 합니다.").arg(app);
    const QString deinterlaceTip = tr("Blend = 두 필드 섞기(빠른 움직임에 잔상), Discard = 첫 필드만(잔상 없음, 세로 해상도 "
                                      "절반). 프로그레시브 마스터 형식에서만 적용 (이 값은 저장만 합니다)");

    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 18, 24, 18);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(form);

    form->addRow(new QLabel(tr("<b>선호하는 디인터레이싱:</b>"), content));
    m_cameraDeinterlace = comboWithItems(deinterlaceModes, content);
    m_cameraDeinterlace->setObjectName(QStringLiteral("deinterlaceCamera"));
    m_cameraDeinterlace->setToolTip(deinterlaceTip);
    form->addRow(tr("카메라:"), decoderFieldRow(m_cameraDeinterlace));
    m_playbackDeinterlace = comboWithItems(deinterlaceModes, content);
    m_playbackDeinterlace->setObjectName(QStringLiteral("deinterlacePlayback"));
    m_playbackDeinterlace->setToolTip(deinterlaceTip);
    form->addRow(tr("비디오 재생:"), decoderFieldRow(m_playbackDeinterlace));
    // A fixed gap of 12 pixels between two groups of the form, which owns the item.
    form->addItem(new QSpacerItem(0, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));

    form->addRow(new QLabel(tr("<b>FFMPEG:</b>"), content),
                 new QLabel(tr("FFMPEG 디코더로 재생할 파일 형식 (예: *.mov, *.qt, *.mxf)"), content));
    m_ffmpegPatterns = new QLineEdit(content);
    m_ffmpegPatterns->setObjectName(QStringLiteral("ffmpegExtensions"));
    m_ffmpegPatterns->setToolTip(tr("%1은 모든 비디오·오디오 파일을 FFmpeg로 디코드합니다. 목록은 저장만 합니다.").arg(app));
    form->addRow(QString(), m_ffmpegPatterns);

    form->addRow(new QLabel(tr("<b>DirectShow:</b>"), content));
    m_mpeg2Video = addDecoderRow(form, tr("MPEG 2 비디오:"), directShowNote);
    m_useDeinterlacing = new QCheckBox(tr("%1 디인터레이싱 사용").arg(app), content);
    m_useDeinterlacing->setObjectName(QStringLiteral("useDeinterlacing"));
    // Disabled for the user, but loadFrom still sets it and storeInto reads it, so the stored
    // value passes through the page unchanged.
    m_useDeinterlacing->setEnabled(false);
    m_useDeinterlacing->setToolTip(directShowNote);
    form->addRow(QString(), m_useDeinterlacing);
    m_mpegAudio = addDecoderRow(form, tr("MPEG 오디오:"), directShowNote);
    m_x264Video = addDecoderRow(form, tr("x264 비디오:"), directShowNote);
    auto *filters = new QPushButton(tr("차단 필터 목록"), content);
    filters->setEnabled(false);
    filters->setToolTip(directShowNote);
    form->addRow(tr("필터:"), decoderFieldRow(filters));

    column->addSpacing(10);
    column->addWidget(makeDarkNoteLabel(directShowNote, content));
    column->addStretch();
}

// Uses widget() as the parent, so makeScrollPage must have set the content before. The returned
// combo box is what loadFrom and storeInto work with; its single item "Auto" is also the fallback
// for a stored text that is not listed. The note explains in a tool tip why both controls are
// disabled.
QComboBox *DecodersSettingsPage::addDecoderRow(QFormLayout *form, const QString &label, const QString &note)
{
    QWidget *content = widget();
    auto *combo = comboWithItems({QStringLiteral("Auto")}, content);
    combo->setEnabled(false);
    combo->setFixedWidth(290);
    combo->setToolTip(note);
    auto *add = new QPushButton(tr("등록"), content);
    add->setEnabled(false);
    add->setFixedWidth(126);
    add->setToolTip(note);
    auto *row = new QHBoxLayout;
    row->addWidget(combo);
    row->addWidget(add);
    row->addStretch();
    form->addRow(label, row);
    return combo;
}

// Overwrites what the widgets show, including edits not yet stored. Disabled widgets are filled as
// well, because storeInto reads them too.
void DecodersSettingsPage::loadFrom(const Settings &settings)
{
    selectComboTextOrFirst(m_cameraDeinterlace, settings.decodersDeinterlaceCamera);
    selectComboTextOrFirst(m_playbackDeinterlace, settings.decodersDeinterlacePlayback);
    m_ffmpegPatterns->setText(settings.decodersFfmpegExtensions);
    selectComboTextOrFirst(m_mpeg2Video, settings.decodersMpeg2Video);
    selectComboTextOrFirst(m_mpegAudio, settings.decodersMpegAudio);
    selectComboTextOrFirst(m_x264Video, settings.decodersX264Video);
    m_useDeinterlacing->setChecked(settings.decodersUseDeinterlacing);
}

// Assigns just the seven decoder fields and leaves the rest of the Settings object as the caller
// passed it. The file patterns lose outer blanks but keep inner ones: " *.mov, *.mxf " is stored
// as "*.mov, *.mxf".
void DecodersSettingsPage::storeInto(Settings &settings) const
{
    settings.decodersDeinterlaceCamera = m_cameraDeinterlace->currentText();
    settings.decodersDeinterlacePlayback = m_playbackDeinterlace->currentText();
    settings.decodersFfmpegExtensions = m_ffmpegPatterns->text().trimmed();
    settings.decodersMpeg2Video = m_mpeg2Video->currentText();
    settings.decodersMpegAudio = m_mpegAudio->currentText();
    settings.decodersX264Video = m_x264Video->currentText();
    settings.decodersUseDeinterlacing = m_useDeinterlacing->isChecked();
}

} // namespace kelm::ui

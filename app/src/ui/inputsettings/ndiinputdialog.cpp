/*
 * Shows and changes the settings of one NDI input in a window of its own, and supplies a menu and
 * a settings page that open it. The window keeps the input's key and looks the input up afresh,
 * since the input can vanish or change kind while the window is open. Changes go to the engine as
 * named functions, and updateStatus brings the stored result back into the controls; it also runs
 * on engine changes, discovery problems and a timer. The constructor acquires the shared discovery
 * object and the destructor releases it, so the two calls must stay paired.
 */
#include "ui/inputsettings/ndiinputdialog.h"

#include "core/engine.h"
#include "core/ndisource.h"
#include "media/ndisource.h"
#include "netvideo/ndidiscovery.h"
#include "netvideo/ndinames.h"
#include "netvideo/ndipicture.h"
#include "netvideo/ndireceiver.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/showonce.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {


// The free functions here have no tr() of their own, so they name the dialog's context; it must
// match the context in the QT_TRANSLATE_NOOP marks.
QString dialogText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::NdiInputDialog", text);
}

// The four receive options: function, label, tool tip, and the input's flag.
struct NdiOption
{
    // The engine function that sets the flag. The dialog calls it with On or Off, the menu with an
    // empty value.
    const char *function;
    // Source text, translated through dialogText each time it is shown.
    const char *label;
    const char *toolTip; // may be null
    bool InputStreamSettings::*flag;
};

// The constructor and updateStatus match these rows by index with their own box arrays: low
// bandwidth, audio only, audio, low latency. Reordering or adding a row means changing both arrays
// and both loop bounds; the menu walks the table itself.
const NdiOption kOptions[] = {
    {"SetNDILowBandwidth", QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "낮은 대역폭 모드"),
     QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다."),
     &InputStreamSettings::ndiLowBandwidth},
    {"SetNDIAudioOnly", QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "오디오만"), nullptr,
     &InputStreamSettings::ndiAudioOnly},
    {"SetNDIAudio", QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "소리 받기"), nullptr, &InputStreamSettings::ndiAudio},
    {"SetNDILowLatency", QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "낮은 지연"),
     QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요."),
     &InputStreamSettings::ndiLowLatency},
};

QString keyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

// The video and audio lines appear only once the receiver reports a width or a channel count, so a
// receiver without a picture shows no zero sizes. The tally line is added in every case.
QStringList detailLines(const ndi::InputStatus &status)
{
    const ndi::ReceiverStats &stats = status.stats;
    QStringList lines;
    if (stats.width > 0) {
        // The rate comes as a fraction: 30000 / 1001 shows as 29.97. A denominator below 1 gives 0
        // in place of a division.
        const double rate = stats.frameRateD < 1 ? 0.0 : double(stats.frameRateN) / stats.frameRateD;
        lines << dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "영상: %1x%2, %3 fps (받는 중 %4 fps), %5"))
                     .arg(QString::number(stats.width), QString::number(stats.height), QString::number(rate, 'f', 2),
                          QString::number(stats.receiveFps, 'f', 1), ndi::fourccText(stats.fourcc));
        lines << dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "받은 프레임 %1, 건너뜀 %2, 놓침 %3"))
                     .arg(QString::number(stats.videoFrames), QString::number(stats.skippedVideoFrames),
                          QString::number(stats.droppedVideoFrames));
    }
    if (stats.audioChannels > 0)
        lines << dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "소리: %1채널, %2 Hz")).arg(stats.audioChannels).arg(stats.audioSampleRate);
    if (!status.address.isEmpty())
        lines << dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "주소: %1")).arg(status.address);
    // Program wins when both tally flags are set.
    const QString tally = stats.tallyProgram   ? dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "프로그램"))
                          : stats.tallyPreview ? dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "미리보기"))
                                               : dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "꺼짐"));
    lines << dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "탈리: %1")).arg(tally);
    // The first connection is not a reconnection, so 3 connects show as 2.
    if (stats.connects > 1)
        lines << dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "다시 연결 %1번")).arg(stats.connects - 1);
    return lines;
}

} // namespace

NdiInputDialog::NdiInputDialog(Engine &engine, const QUuid &inputKey, QWidget *parent)
    : QDialog(parent), engine(engine), inputKey(inputKey)
{
    setObjectName(QStringLiteral("ndiInputDialog"));
    setModal(false);
    // The input may already be gone; the title then ends with an empty name.
    const InputItem *input = engine.findInput(inputKey);
    setWindowTitle(tr("NDI® 입력 설정 - %1").arg(input ? input->title : QString()));

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto *sourceRow = new QHBoxLayout;
    m_source = new QComboBox(this);
    m_source->setObjectName(QStringLiteral("ndiSourceBox"));
    m_source->setEditable(true);
    // Return in the field must not add the typed text to the list, whose entries are set by
    // refillSources.
    m_source->setInsertPolicy(QComboBox::NoInsert);
    m_source->setMinimumWidth(360);
    m_source->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_source->setToolTip(tr("네트워크에서 찾은 NDI 소스, 또는 이름(\"컴퓨터 (소스)\")이나 보내는 쪽 주소(192.168.0.20:5961)"));
    sourceRow->addWidget(m_source, 1);
    auto *change = new QPushButton(tr("바꾸기"), this);
    change->setObjectName(QStringLiteral("ndiChangeSource"));
    // Push buttons in a dialog are auto-default, so Return in the source field could click this
    // one as well and run applySource a second time.
    change->setAutoDefault(false);
    sourceRow->addWidget(change);
    form->addRow(tr("소스:"), sourceRow);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("ndiInputStatus"));
    m_status->setWordWrap(true);
    form->addRow(tr("상태:"), m_status);
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("ndiInputDetail"));
    m_detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_detail->setWordWrap(true);
    form->addRow(QString(), m_detail);
    layout->addLayout(form);

    auto *options = new QHBoxLayout;
    // Addresses of the members, in the order of kOptions, so the loop can create each box and
    // store it in its place.
    QCheckBox **boxes[] = {&m_lowBandwidth, &m_audioOnly, &m_audio, &m_lowLatency};
    for (int i = 0; i < 4; ++i) {
        const NdiOption &option = kOptions[i];
        auto *box = new QCheckBox(dialogText(option.label), this);
        if (option.toolTip)
            box->setToolTip(dialogText(option.toolTip));
        const QString function = QLatin1String(option.function);
        // toggled also fires when code changes the mark, so updateStatus has to block signals
        // while it sets the boxes, or a refresh would call the engine as if the user had clicked.
        connect(box, &QCheckBox::toggled, this, [this, function](bool on) { setFlag(function, on); });
        options->addWidget(box);
        *boxes[i] = box;
    }
    options->addStretch();
    layout->addLayout(options);
    auto *note = new QLabel(tr("옵션을 바꾸면 이 입력이 소스에 다시 연결합니다 (잠깐 끊김)."), this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto *bottom = new QHBoxLayout;
    auto *link = new QLabel(tr("NDI®: ") + ndi::websiteLinkHtml(), this);
    link->setObjectName(QStringLiteral("ndiLink"));
    link->setTextFormat(Qt::RichText);
    link->setOpenExternalLinks(true);
    bottom->addWidget(link);
    bottom->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("닫기"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(change, &QPushButton::clicked, this, &NdiInputDialog::applySource);
    connect(m_source->lineEdit(), &QLineEdit::returnPressed, this, &NdiInputDialog::applySource);
    // textEdited comes from typing only, not from setEditText, so a refilled list leaves the
    // refusal message standing.
    connect(m_source->lineEdit(), &QLineEdit::textEdited, this, [this] { m_refusal.clear(); });
    new EngineWatch(engine, this, EngineWatch::StateChanges, [this] { updateStatus(); });
    ndi::Discovery &discovery = ndi::Discovery::instance();
    connect(&discovery, &ndi::Discovery::sourcesChanged, this, &NdiInputDialog::refillSources);
    connect(&discovery, &ndi::Discovery::problemChanged, this, &NdiInputDialog::updateStatus);
    m_timer = new QTimer(this);
    // The receiver's figures are polled twice a second.
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &NdiInputDialog::updateStatus);

    // Acquired after the connections are made, so reports from here on reach the dialog; the two
    // direct calls below show what is known already.
    discovery.acquire();
    m_timer->start();
    refillSources();
    updateStatus();
}

NdiInputDialog::~NdiInputDialog()
{
    ndi::Discovery::instance().release();
}

QString NdiInputDialog::displayedSource() const
{
    const InputItem *input = engine.findInput(inputKey);
    return input ? ndiSourceLabel(input->media) : QString();
}

void NdiInputDialog::refillSources()
{
    const QString current = displayedSource();
    // Clearing an editable box also wipes its text, so what the user has typed is saved here and
    // put back at the end.
    const QString typed = m_source->currentText().trimmed();
    QStringList names = ndi::Discovery::instance().sourceNames();
    // A source in use that discovery does not list is put on top, so it can still be picked. Case
    // is ignored to avoid listing it twice.
    if (!current.isEmpty() && !names.contains(current, Qt::CaseInsensitive))
        names.prepend(current);
    // Keeps the box from sending index and text signals while its list is half rebuilt.
    const QSignalBlocker block(m_source);
    m_source->clear();
    m_source->addItems(names);
    m_source->setEditText(typed.isEmpty() ? current : typed);
}

void NdiInputDialog::applySource()
{
    const QString text = m_source->currentText().trimmed();
    // Nothing is sent for an empty field, a vanished input or the source already shown. This
    // comparison minds case, so a change of case alone does go to the engine.
    if (text.isEmpty() || !engine.findInput(inputKey) || text == displayedSource())
        return;
    const FunctionResult result = engine.executeFunction(QStringLiteral("NDISelectSourceByName"), keyText(inputKey), text,
                                                         QString(), QString(), QString(), OriginUser);
    // Kept in a member because the timer rewrites the status label; the message stays above the
    // status until the user types again or a change succeeds.
    m_refusal = result.ok ? QString()
                          : tr("소스를 바꿀 수 없습니다: 이름(\"컴퓨터 (소스)\")이나 주소(호스트:포트)를 적으세요.");
    updateStatus();
}

void NdiInputDialog::setFlag(const QString &function, bool on)
{
    // The value is sent outright, not as a toggle. The refresh that follows sets the box from the
    // stored flag, so a call without effect puts the mark back.
    callEngineFunction(engine, function, keyText(inputKey), on ? QStringLiteral("On") : QStringLiteral("Off"));
    updateStatus();
}

void NdiInputDialog::updateStatus()
{
    const InputItem *input = engine.findInput(inputKey);
    // Also covers an input that kept its key but became another kind. The other controls are left
    // as they were.
    if (!input || input->type != InputKind::Ndi) {
        m_status->setText(tr("이 입력은 더 이상 NDI 입력이 아닙니다."));
        return;
    }
    const InputStreamSettings &flags = input->media;
    QCheckBox *const boxes[] = {m_lowBandwidth, m_audioOnly, m_audio, m_lowLatency};
    for (int i = 0; i < 4; ++i) {
        const QSignalBlocker block(boxes[i]);
        boxes[i]->setChecked(flags.*(kOptions[i].flag));
    }
    // With audio only switched on, the sound box is greyed out, while its mark still follows the
    // stored flag.
    m_audio->setEnabled(!flags.ndiAudioOnly);
    // Filled in only when the field is empty and without focus, so a timer tick does not write
    // over what is being typed.
    if (!m_source->hasFocus() && m_source->currentText().trimmed().isEmpty())
        m_source->setEditText(ndiSourceLabel(flags));

    QString status;
    QStringList lines;
    ndi::InputStatus receiver;
    // A receiver's own state comes first. Discovery is asked only when the input has none, and
    // "stopped" is left for when discovery reports no problem either.
    if (ndi::inputStatus(inputKey, &receiver)) {
        // There is no default branch, so a state added later shows an empty status until it gets a
        // case here.
        switch (receiver.state) {
        case ndi::ReceiverState::Stopped:
            status = tr("멈춤");
            break;
        case ndi::ReceiverState::Unavailable:
            status = tr("NDI®를 쓸 수 없습니다: %1").arg(media::ndiStatusText(receiver.statusCode, receiver.statusText));
            break;
        case ndi::ReceiverState::Connecting:
            status = tr("연결하는 중");
            break;
        case ndi::ReceiverState::NoSource:
            status = tr("소스를 찾을 수 없음");
            break;
        case ndi::ReceiverState::Receiving:
            status = tr("받는 중");
            break;
        }
        lines = detailLines(receiver);
    } else if (const ndi::Status problem = ndi::Discovery::instance().problem(); problem.code != 0) {
        // No receiver runs for the input, but the runtime itself is missing: say so, not just "stopped".
        status = tr("NDI®를 쓸 수 없습니다: %1").arg(media::ndiStatusText(problem.code, problem.text));
    } else {
        status = tr("멈춤");
    }
    if (!m_refusal.isEmpty())
        status = m_refusal + QLatin1Char('\n') + status;
    m_status->setText(status);
    // Without a receiver the list is empty, which clears the figures of the last connection.
    m_detail->setText(lines.join(QLatin1Char('\n')));
}

NdiInputDialog *openNdiInputDialog(Engine &engine, const QUuid &inputKey, QWidget *parentWindow)
{
    return showOnce<NdiInputDialog>(inputKey, [&] { return new NdiInputDialog(engine, inputKey, parentWindow); });
}

QMenu *ndiInputMenu(QWidget *widget, Engine &engine, const InputItem &input)
{
    // The menu is a child of widget and lives as long as it does, unless the caller deletes it
    // sooner.
    auto *menu = new QMenu(widget);
    // The actions hold the engine's address and a copy of the key, not the input reference, which
    // may no longer be valid when an entry is clicked. The engine must outlive widget; as the
    // context object, widget ends the connections when it is destroyed.
    Engine *target = &engine;
    const QUuid key = input.key;
    QAction *open = menu->addAction(dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "NDI® 설정...")));
    QObject::connect(open, &QAction::triggered, widget, [target, key, widget] {
        openNdiInputDialog(*target, key, widget->window());
    });
    menu->addSeparator();
    for (const NdiOption &option : kOptions) {
        QAction *action = menu->addAction(dialogText(option.label));
        action->setCheckable(true);
        // The mark shows the flag as it was when the menu was built; it is not updated afterwards.
        action->setChecked(input.media.*(option.flag));
        // An empty value toggles the stored flag, whatever the mark showed.
        QObject::connect(action, &QAction::triggered, widget, [target, key, function = QLatin1String(option.function)] {
            target->executeFunction(function, keyText(key), QString(), QString(), QString(), QString(), OriginUser);
        });
    }
    menu->addSeparator();
    QAction *site = menu->addAction(dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "NDI®: ")) + ndi::websiteHost());
    QObject::connect(site, &QAction::triggered, widget, [] { QDesktopServices::openUrl(QUrl(ndi::websiteUrl())); });
    return menu;
}

QWidget *makeNdiSettingsPage(Engine &engine, const QUuid &inputKey)
{
    // Created without a parent, so the caller has to place it in a window or delete it.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 18, 24, 18);
    auto *note = new QLabel(dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "이 입력이 받는 NDI® 소스와 받기 옵션은 NDI® 설정 창에서 바꿉니다.")), page);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *open = new QPushButton(dialogText(QT_TRANSLATE_NOOP("kelm::ui::NdiInputDialog", "NDI® 설정...")), page);
    open->setObjectName(QStringLiteral("inputSettingsNdi"));
    open->setMinimumSize(220, 48);
    open->setAutoDefault(false);
    layout->addWidget(open, 0, Qt::AlignLeft);
    layout->addStretch();
    Engine *target = &engine;
    // The page's window is looked up at the click, when the page sits in its final place, and not
    // here, where it has no parent yet.
    QObject::connect(open, &QPushButton::clicked, page,
                     [target, inputKey, page] { openNdiInputDialog(*target, inputKey, page->window()); });
    return page;
}

} // namespace kelm::ui

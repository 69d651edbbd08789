/*
 * Builds a page of output rows, lets the user edit a private copy and applies that copy once the
 * dialog is accepted. The constructor copies the engine's routes into m_rows and its output
 * configuration into m_working; the overlay menu, SRT switches and network dialog change these
 * copies, while the source and display boxes are read at commit. commit passes copies to
 * applyOutputsPage, which runs from the event loop: it sends changed sources and overlay masks as
 * engine functions, writes the page's parts into the running and the stored configuration, then
 * starts or stops SRT outputs.
 */
#include "ui/output/outputssettingspage.h"

#include "core/engine.h"
#include "core/streamservices.h"
#include "ui/callenginefunction.h"
#include "ui/output/displays.h"
#include "ui/output/multiviewsettings.h"
#include "ui/output/outputdialogs.h"
#include "ui/output/outputnetdialog.h"
#include "ui/settings/settingsstorage.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

constexpr int kMixCount = 16;
// Marks the item data of an input, as in "Input:{uuid}". sourceBox writes the prefix and
// rowFromSource strips it, so both must keep the same form.
const QLatin1String kInputPrefix("Input:");

// Page row r is engine route: outputs 1-4 are routes 0-3, fullscreen 1-2 routes 4-5.
int routeOfRow(int row)
{
    // Counts the fullscreen pair from the end of the route array: with six routes, row 0 gives 4
    // and row 1 gives 5, while row 2 gives 0 and row 5 gives 3.
    return row < 2 ? outputRouteCount - 2 + row : row - 2;
}

// How a row is addressed in the engine: function sets its source, target is the first part of a
// SetOutputProperty value.
struct RowNames
{
    const char *function; // nullptr: the source is never sent
    const char *target;
};
// Indexed by page row, not by engine route, so the order must match routeOfRow. Output 1 has no
// source function but still has a target, because its overlays can be changed.
constexpr RowNames kRowNames[OutputsSettingsPage::kRowCount] = {
    {"SetOutputFullscreen", "Fullscreen1"}, {"SetOutputFullscreen2", "Fullscreen2"}, {nullptr, "Output1"},
    {"SetOutput2", "Output2"},              {"SetOutput3", "Output3"},               {"SetOutput4", "Output4"}};

QString overlayButtonText(quint32 mask)
{
    if (mask == allOverlayChannels)
        return OutputsSettingsPage::tr("모두 켬 ▾");
    if (mask == 0)
        return OutputsSettingsPage::tr("모두 끔 ▾");
    return OutputsSettingsPage::tr("일부 켬 ▾");
}

// Derives text and colour from the checked state alone. It must be called by hand wherever the
// toggled signal does not reach the button's own handler, as in editNetwork.
void styleOnOff(QPushButton *button)
{
    const bool on = button->isChecked();
    button->setText(on ? QStringLiteral("On") : QStringLiteral("Off"));
    button->setStyleSheet(on ? QStringLiteral("background:%1;color:white").arg(QLatin1String("#0b6b1c"))
                             : QStringLiteral("background:#4a5058;color:white"));
}

QPushButton *onOffButton(QWidget *parent, bool checked)
{
    auto *button = new QPushButton(parent);
    button->setCheckable(true);
    button->setFixedSize(28, 22);
    // Checked before the handler is connected, hence the direct styleOnOff call that gives the
    // button its first look. Callers connect their own handlers later, so the initial state does
    // not reach them as an edit.
    button->setChecked(checked);
    styleOnOff(button);
    QObject::connect(button, &QPushButton::toggled, button, [button] { styleOnOff(button); });
    return button;
}

// The NDI and OMT switches: this program has no sender of either, so they stay off and say so.
QPushButton *unavailableSwitch(QWidget *parent, bool ndi)
{
    QPushButton *button = onOffButton(parent, false);
    button->setEnabled(false);
    button->setToolTip(ndi ? OutputsSettingsPage::tr("이 프로그램에는 NDI 송출 기능이 없습니다")
                           : OutputsSettingsPage::tr("이 프로그램에는 OMT 송출 기능이 없습니다"));
    return button;
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

QLabel *sectionHeader(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFixedSize(186, 24);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background:%1;color:white").arg(QLatin1String("#1d6fc4")));
    return label;
}

// Greys out an entry but leaves it in the list, so a route that already uses it can still be shown
// as the current one. This relies on the item model that QComboBox creates by default; with
// another model type the entry stays enabled.
void disableItem(QComboBox *box, int index)
{
    if (auto *model = qobject_cast<QStandardItemModel *>(box->model()))
        model->item(index)->setEnabled(false);
}

// Fills the box with entries whose item data, not their visible text, identifies the source, then
// selects the one that matches route. rowFromSource reads the same data back at commit.
QComboBox *sourceBox(const Engine &engine, const OutputRoute &route, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setFixedWidth(146);
    for (const char *name : {"Output", "Preview", "MultiView", "MultiView2", "Replay"})
        box->addItem(QLatin1String(name), QLatin1String(name));
    // Replay was added last, so count() - 1 is its index here; this test has to stay ahead of the
    // mixes.
    if (!engine.state().replay.hasInput)
        disableItem(box, box->count() - 1);
    // The engine has the one mix only.
    for (int m = 1; m <= kMixCount; ++m) {
        box->addItem(QStringLiteral("Mix%1").arg(m), QStringLiteral("Mix%1").arg(m));
        if (m > 1)
            disableItem(box, box->count() - 1);
    }
    const QList<InputItem> &inputs = engine.state().inputs;
    // The text shows the position and title, but the data holds the input's key, so the choice
    // does not depend on the position in the list. The first input reads "Input1" followed by its
    // title.
    for (int n = 0; n < inputs.size(); ++n)
        box->addItem(QStringLiteral("Input%1  %2").arg(n + 1).arg(inputs.at(n).title),
                     QString(kInputPrefix + inputs.at(n).key.toString(QUuid::WithBraces)));
    // Rebuilds the data string of the route in the form used for the items above: mix 1 becomes
    // "Mix1", an input becomes the prefix and its key in braces, and the other kinds use their
    // target name.
    QString current;
    if (route.source == int(OutputTargetKind::Mix))
        current = QStringLiteral("Mix%1").arg(route.mix);
    else if (route.source == int(OutputTargetKind::Input))
        current = kInputPrefix + route.input.toString(QUuid::WithBraces);
    else
        current = outputTargetName(route.source);
    // findData gives -1 when no item matches; std::max turns that into index 0, the Output entry.
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

// The row as the source box names it; an unreadable entry keeps the row's kind.
OutputRoute rowFromSource(OutputRoute row, const QString &data)
{
    if (data.startsWith(kInputPrefix)) {
        row.source = int(OutputTargetKind::Input);
        row.input = QUuid::fromString(data.mid(kInputPrefix.size()));
        // A route that shows an input uses no mix, so the number gets the same fixed value 1 as
        // the other kinds without a mix.
        row.mix = 1;
        return row;
    }
    // Starts from the row's own kind, so a failed parse leaves row.source as it was.
    OutputTargetKind kind = OutputTargetKind(row.source);
    int number = 0;
    if (parseOutputTarget(data, &kind, &number))
        row.source = int(kind);
    // A mix number below 1 is raised to 1, which also covers number still being 0 after the parse.
    // The input key is cleared next, so no key from an earlier choice stays in the row.
    row.mix = row.source == int(OutputTargetKind::Mix) ? std::max(1, number) : 1;
    row.input = QUuid();
    return row;
}

// Applies the committed page in three steps: routes, configuration, SRT outputs. It works on its
// arguments and the engine only, so it does not need the page to exist any more.
void applyOutputsPage(Engine &engine, const std::array<OutputRoute, OutputsSettingsPage::kRowCount> &rows,
                      const OutputsConfig &committed)
{
    // A copy taken before the first call, so that the functions run in the loop cannot change what
    // the later rows are compared with. It holds the routes at the time of applying, not those the
    // page opened with.
    const std::array<OutputRoute, outputRouteCount> current = engine.state().outputRoutes;
    for (int r = 0; r < OutputsSettingsPage::kRowCount; ++r) {
        const OutputRoute &row = rows[std::size_t(r)];
        const OutputRoute &now = current[std::size_t(routeOfRow(r))];
        const RowNames &names = kRowNames[r];
        // Sends a source only when kind, input or mix differs, so an unchanged row causes no
        // engine call. Rows without a function are passed over here.
        if (names.function && (row.source != now.source || row.input != now.input || row.mix != now.mix)) {
            const bool input = row.source == int(OutputTargetKind::Input);
            const bool mix = row.source == int(OutputTargetKind::Mix);
            // The input key goes in the input argument and is empty for other kinds; the mix
            // number goes in the last text argument and is filled only for a mix. Mix 1 is sent as
            // the target name with "1" there.
            engine.executeFunction(QLatin1String(names.function),
                                   input ? row.input.toString(QUuid::WithoutBraces) : QString(),
                                   outputTargetName(row.source), QString(), QString(),
                                   mix ? QString::number(row.mix) : QString(), OriginUser);
        }
        // Overlays are compared apart from the source, so either can change alone. The mask is
        // sent in decimal: bits 0 and 2 on Output2 give "Output2,Overlays,5".
        if (row.overlays != now.overlays)
            callEngineFunction(engine, QStringLiteral("SetOutputProperty"), QString(),
                               QStringLiteral("%1,Overlays,%2").arg(QLatin1String(names.target)).arg(row.overlays));
    }

    // Copies only the three parts this page edits. Everything else in the target configuration,
    // such as the streaming slots and multi-corder sources, keeps its own value instead of the one
    // m_working took when the page was built.
    const auto takeOwnParts = [&committed](OutputsConfig &config) {
        config.net = committed.net;
        config.multiView = committed.multiView;
        config.fullscreen2 = committed.fullscreen2;
    };
    // The running and the stored configuration are patched separately, so differences between them
    // outside the page's parts survive. Saving the running one instead would write such
    // differences to the store.
    OutputsConfig running = engine.settings().outputs;
    takeOwnParts(running);
    engine.setOutputsConfig(running);
    Settings stored = loadStoredSettings();
    takeOwnParts(stored.outputs);
    saveOutputsConfig(stored.outputs, stored.unreadableSecrets);

    // Comes after setOutputsConfig, so a start request is made once the engine has the committed
    // network settings. An output already in the wanted state gets no call here.
    for (int i = 0; i < srtOutputCount; ++i) {
        const bool wanted = committed.net[std::size_t(i)].srt;
        // The state of the SRT output, not the configuration of the same name above, which it
        // hides inside this loop.
        const bool running = engine.state().srtOutputs[std::size_t(i)].running;
        // The index is sent zero-based: output 2 is "1".
        if (wanted != running)
            callEngineFunction(engine, wanted ? QStringLiteral("StartSRTOutput") : QStringLiteral("StopSRTOutput"),
                               QString(), QString::number(i));
    }
}

} // namespace

// Takes the working copies first, then builds the widgets from them, and finally ties commit to
// the dialog's acceptance.
OutputsSettingsPage::OutputsSettingsPage(Engine *engine, QWidget *dialog)
    : QWidget(dialog), m_engine(engine), m_working(engine->settings().outputs)
{
    setObjectName(QStringLiteral("outputsSettingsPage"));
    for (int r = 0; r < kRowCount; ++r)
        m_rows[std::size_t(r)] = engine->state().outputRoutes[std::size_t(routeOfRow(r))];

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 16, 10);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(9, 1);
    grid->addWidget(boldLabel(tr("출처"), this), 0, 2);
    grid->addWidget(boldLabel(tr("오버레이"), this), 0, 7);
    grid->addWidget(boldLabel(tr("설명"), this), 0, 8);
    // Sits in grid row 3, between the fullscreen rows and the output rows, above the switch
    // columns 3 to 5 and the gear column 6.
    grid->addWidget(new QLabel(QStringLiteral("NDI  OMT  SRT"), this), 3, 3, 1, 4);

    for (int r = 0; r < kRowCount; ++r) {
        const bool fullscreen = r < 2;
        const int output = r - 2; // 0-3 for the output rows
        // Fullscreen rows use grid rows 1 and 2; outputs start one row lower to leave row 3 to the
        // switch captions. So r = 1 gives 2, r = 2 gives 4 and r = 5 gives 7.
        const int gridRow = fullscreen ? r + 1 : r + 2;
        auto *badge = new QLabel(QString::number(fullscreen ? r + 1 : output + 1), this);
        badge->setFixedSize(22, 22);
        badge->setAlignment(Qt::AlignCenter);
        badge->setStyleSheet(QStringLiteral("background:#1d2126;color:white;font-weight:bold"));
        grid->addWidget(badge, gridRow, 0);
        grid->addWidget(boldLabel(fullscreen ? QStringLiteral("Fullscreen") : QStringLiteral("Output"), this), gridRow, 1);

        QComboBox *source = sourceBox(*engine, m_rows[std::size_t(r)], this);
        source->setObjectName(QStringLiteral("outputSource%1").arg(r));
        // Output 1's source is shown but locked, in line with the missing function name in
        // kRowNames.
        if (output == 0) {
            source->setEnabled(false);
            source->setToolTip(tr("Output 1은 Program(메인 믹스)입니다"));
        }
        m_sources[std::size_t(r)] = source;
        grid->addWidget(source, gridRow, 2);

        auto *overlays = new QPushButton(overlayButtonText(m_rows[std::size_t(r)].overlays), this);
        overlays->setObjectName(QStringLiteral("outputOverlays%1").arg(r));
        overlays->setFixedWidth(112);
        connect(overlays, &QPushButton::clicked, this, [this, r] { showOverlayMenu(r); });
        m_overlayButtons[std::size_t(r)] = overlays;
        grid->addWidget(overlays, gridRow, 7);

        if (!fullscreen) {
            grid->addWidget(unavailableSwitch(this, true), gridRow, 3);
            grid->addWidget(unavailableSwitch(this, false), gridRow, 4);
            const auto o = std::size_t(output);
            // On when the output is either stored as on or running now. m_working is left as it is
            // until a toggle, so the two can differ; commit therefore reads the button.
            QPushButton *srt = onOffButton(this, m_working.net[o].srt || engine->state().srtOutputs[o].running);
            srt->setObjectName(QStringLiteral("outputSrt%1").arg(output + 1));
            srt->setToolTip(tr("SRT 출력 켜기/끄기 (⚙에서 설정)"));
            connect(srt, &QPushButton::toggled, this, [this, o](bool on) { m_working.net[o].srt = on; });
            m_srtButtons[o] = srt;
            grid->addWidget(srt, gridRow, 5);
            auto *gear = new QPushButton(QStringLiteral("⚙"), this);
            gear->setObjectName(QStringLiteral("outputNet%1").arg(output + 1));
            gear->setFixedSize(24, 22);
            gear->setToolTip(tr("출력 설정"));
            connect(gear, &QPushButton::clicked, this, [this, output] { editNetwork(output); });
            grid->addWidget(gear, gridRow, 6);
        }

        QWidget *description = nullptr;
        if (r == 0) {
            // Text only: the stored fullscreen display is resolved to a screen and that screen's
            // number is shown. This page does not change it.
            description = new QLabel(
                tr("디스플레이 %1").arg(displayNumberOf(screenForDisplay(engine->settings().displayFullscreenDisplay))), this);
        } else if (r == 1) {
            m_display2 = new QComboBox(this);
            m_display2->setObjectName(QStringLiteral("outputDisplay2"));
            // The item data is the stored value itself: -1 for none, 0 for automatic, otherwise
            // the display number. commit writes it back unchanged.
            m_display2->addItem(tr("없음"), -1);
            m_display2->addItem(tr("자동"), 0);
            for (const DisplayEntry &entry : listDisplays())
                m_display2->addItem(displayLabel(entry), entry.number);
            m_display2->setCurrentIndex(std::max(0, m_display2->findData(m_working.fullscreen2.display)));
            m_display2->setToolTip(tr("전체 화면 2를 띄울 디스플레이. 없음이면 전체 화면을 켜도 2는 나타나지 않습니다"));
            description = m_display2;
        } else if (output == 0) {
            description = new QLabel(tr("녹화 / 송출 / 외부 출력"), this);
        } else {
            description = new QLabel(tr("외부 출력 %1").arg(output + 1), this);
        }
        grid->addWidget(description, gridRow, 8);
    }
    column->addLayout(grid);

    column->addSpacing(6);
    column->addWidget(sectionHeader(tr("추가 출력"), this));
    auto *extra = new QGridLayout;
    extra->setColumnStretch(3, 1);
    extra->addWidget(new QLabel(QStringLiteral("NDI  OMT"), this), 0, 1, 1, 2);
    const char *extraRows[] = {"Cameras / Calls / Audio Inputs", "Audio Outputs"};
    for (int k = 0; k < 2; ++k) {
        extra->addWidget(new QLabel(QLatin1String(extraRows[k]), this), k + 1, 0);
        extra->addWidget(unavailableSwitch(this, true), k + 1, 1);
        extra->addWidget(unavailableSwitch(this, false), k + 1, 2);
    }
    column->addLayout(extra);

    column->addSpacing(6);
    column->addWidget(sectionHeader(tr("멀티뷰 레이아웃"), this));
    // The section gets a pointer into m_working, and commit takes the layouts from there without
    // asking the section.
    m_multiView = new MultiViewLayoutSection(engine, &m_working.multiView, this);
    column->addWidget(m_multiView);
    column->addStretch();

    // Without a QDialog there is no acceptance signal, and the page would never commit.
    if (auto *settingsDialog = qobject_cast<QDialog *>(dialog))
        connect(settingsDialog, &QDialog::accepted, this, &OutputsSettingsPage::commit);
}

// Opens the menu of one row's overlay channels. Choices change m_rows and the button text at once,
// but reach the engine only through commit.
void OutputsSettingsPage::showOverlayMenu(int row)
{
    QPushButton *button = m_overlayButtons[std::size_t(row)];
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("outputOverlayMenu"));
    // popup returns at once, so the menu must live on the heap and outlast this call; it deletes
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const quint32 mask = m_rows[std::size_t(row)].overlays;
    for (int bit = 0; bit < 16; ++bit) {
        // Bits 0 to 7 are overlays 1 to 8 and bits 8 to 15 are stingers 1 to 8: bit 8 gives 8 - 7
        // = 1.
        QAction *entry = menu->addAction(bit < 8 ? tr("오버레이 %1").arg(bit + 1) : tr("스팅어 %1").arg(bit - 7));
        entry->setCheckable(true);
        entry->setChecked(mask & (1u << bit));
        connect(entry, &QAction::toggled, this, [this, row, bit](bool on) {
            // Reads the mask anew instead of using the one from opening the menu, so several
            // changes add up. With mask 5, switching bit 1 on gives 7, and switching bit 0 off
            // then gives 6.
            const quint32 now = m_rows[std::size_t(row)].overlays;
            setOverlayMask(row, on ? now | (1u << bit) : now & ~(1u << bit));
        });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("모두 켜기")), &QAction::triggered, this, [this, row] { setOverlayMask(row, allOverlayChannels); });
    connect(menu->addAction(tr("모두 끄기")), &QAction::triggered, this, [this, row] { setOverlayMask(row, 0); });
    menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
}

void OutputsSettingsPage::setOverlayMask(int row, quint32 mask)
{
    m_rows[std::size_t(row)].overlays = mask;
    m_overlayButtons[std::size_t(row)]->setText(overlayButtonText(mask));
}

// Edits one output's network settings in a modal dialog that works from m_working; a cancelled
// dialog changes nothing. output is 0 to 3.
void OutputsSettingsPage::editNetwork(int output)
{
    const auto o = std::size_t(output);
    OutputNetDialog dialog(output, m_working.net[o], this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_working.net[o] = dialog.settings();
    QPushButton *srt = m_srtButtons[o];
    // The blocker holds back both toggled handlers. The one that stores the switch is not needed,
    // as m_working already has the value, but the restyling is, hence the direct styleOnOff call.
    const QSignalBlocker blocker(srt);
    srt->setChecked(m_working.net[o].srt);
    styleOnOff(srt);
}

void OutputsSettingsPage::commit()
{
    std::array<OutputRoute, kRowCount> rows = m_rows;
    // Joins the overlays kept in m_rows with the source chosen in the box; m_rows itself stays
    // unchanged.
    for (int r = 0; r < kRowCount; ++r)
        rows[std::size_t(r)] = rowFromSource(m_rows[std::size_t(r)], m_sources[std::size_t(r)]->currentData().toString());
    OutputsConfig committed = m_working;
    committed.fullscreen2.display = m_display2->currentData().toInt();
    // An output that runs while its stored switch was off opens "On"; OK keeps what the button shows.
    for (std::size_t o = 0; o < m_srtButtons.size(); ++o)
        committed.net[o].srt = m_srtButtons[o]->isChecked();
    Engine *engine = m_engine;
    // The lambda holds copies and the engine pointer but not this, so it can run after the dialog
    // has destroyed the page. With the engine as context object, the call is dropped if the engine
    // goes first.
    QTimer::singleShot(0, engine, [engine, rows, committed] { applyOutputsPage(*engine, rows, committed); });
}

} // namespace kelm::ui

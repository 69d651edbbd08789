/*
 * Builds the context-menu entries that depend on an input's kind. buildInputTypeMenu sorts the
 * kinds into those without entries, those whose whole menu is built elsewhere and those filled
 * here, which get a fresh menu and a TypeMenuContext for the add functions to write into. Entries
 * send an engine function with the input's key or open a window. Handlers run long after the
 * build, so they hold copies of the key and values instead of the input record. Check marks and
 * the functions behind them reflect the input at build time, so a menu shown again after a change
 * would be stale.
 */
#include "ui/inputmenus/inputtypemenu.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/callenginefunction.h"
#include "ui/inputmenus/browsercontrolwindow.h"
#include "ui/inputmenus/inputmenuservices.h"
#include "ui/inputmenus/streamsettingsdialog.h"
#include "ui/inputmenus/virtualsetmenu.h"
#include "ui/notavailable.h"
#include "ui/uiregistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>
#include <array>

namespace kelm::ui {

namespace {

constexpr int kMaxListEntries = 100;
constexpr int kPresetLabelLength = 60;

// Looks the text up when the menu is built. Callers wrap their literals in QT_TRANSLATE_NOOP
// because lupdate cannot collect a string that reaches translate through a variable; the context
// there must stay TitleUi to match this lookup.
QString titleUi(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("TitleUi", text, disambiguation);
}

// Everything a kind's entries need: where they go and whom they name.
struct TypeMenuContext
{
    QWidget *parent;
    Engine &engine;
    // Good for the duration of the build. A handler must copy what it needs, as the record may be
    // gone by the time of the click.
    const InputItem &input;
    QMenu *menu;

    QString key() const { return input.key.toString(QUuid::WithoutBraces); }
    QWidget *window() const { return parent ? parent->window() : nullptr; }

    // An entry that sends function for the input; connected in the parent's context, so it dies
    // with the tile.
    QAction *send(const QString &label, const QString &function, const QString &value = QString()) const
    {
        QAction *action = menu->addAction(label);
        Engine *target = &engine;
        // Captures copies and not this: the context lives on the builder's stack and is gone when
        // the action fires.
        QObject::connect(action, &QAction::triggered, parent, [target, function, key = key(), value] {
            callEngineFunction(*target, function, key, value);
        });
        return action;
    }
    QAction *sendChecked(const QString &label, bool checked, const QString &function,
                         const QString &value = QString()) const
    {
        // A click flips the mark at once, whatever the engine answers; the next build sets it from
        // the input again.
        QAction *action = send(label, function, value);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    }
    // An entry that opens a window of another subsystem; without one this version lacks it, and
    // the entry is disabled and says so.
    void open(const QString &label, const InputMenuServices::InputWindow &opener) const
    {
        QAction *action = menu->addAction(label);
        // Tested once, at build time. The handler below keeps its own copy of opener, so
        // installing other services later does not alter a menu already built.
        if (!opener) {
            markNotAvailable(action);
            return;
        }
        Engine *target = &engine;
        QObject::connect(action, &QAction::triggered, parent,
                         [target, opener, key = input.key, window = QPointer<QWidget>(window())] {
                             // The QPointer is null if the window was destroyed before the click,
                             // so an opener can be given a null window.
                             opener(*target, key, window);
                         });
    }
};

void addTitleEntries(const TypeMenuContext &c)
{
    c.open(titleUi(QT_TRANSLATE_NOOP("TitleUi", "타이틀 편집기")), inputMenuServices().openTitleEditor);
    c.send(titleUi(QT_TRANSLATE_NOOP("TitleUi", "다시 읽기")), QStringLiteral("TitleReload"));
    c.menu->addSeparator();
    c.send(QStringLiteral("TransitionIn"), QStringLiteral("TitleBeginAnimation"), QStringLiteral("TransitionIn"));
    c.send(QStringLiteral("TransitionOut"), QStringLiteral("TitleBeginAnimation"), QStringLiteral("TransitionOut"));
    if (c.input.titlePresets.isEmpty())
        return;
    c.menu->addSeparator();
    for (qsizetype i = 0; i < c.input.titlePresets.size(); ++i) {
        // The texts of one preset become a single line cut to 60 characters: "A" and "B" give "A,
        // B".
        const QString label = c.input.titlePresets.at(i).join(QStringLiteral(", ")).left(kPresetLabelLength);
        // Presets are sent counting from 0, unlike the list items below, which are sent counting
        // from 1.
        c.send(label, QStringLiteral("SelectTitlePreset"), QString::number(i));
    }
}

void addListItemEntries(const TypeMenuContext &c)
{
    c.menu->addSeparator();
    // A list of 250 items gives entries for the first 100; a selected item beyond them has no
    // entry and no tick.
    const qsizetype shown = qMin<qsizetype>(c.input.listItems.size(), kMaxListEntries);
    // selected counts from 0 while SelectIndex is sent counting from 1: with selected at 2 the
    // third entry is ticked and sends "3". The label is the last part of the path.
    for (qsizetype i = 0; i < shown; ++i)
        c.sendChecked(QFileInfo(c.input.listItems.at(i)).fileName(), i == c.input.selected,
                      QStringLiteral("SelectIndex"), QString::number(i + 1));
}

void addStreamEntries(const TypeMenuContext &c)
{
    QAction *action = c.menu->addAction(titleUi(QT_TRANSLATE_NOOP("TitleUi", "스트림 설정...")));
    Engine *target = &c.engine;
    QObject::connect(action, &QAction::triggered, c.parent,
                     [target, key = c.input.key, window = QPointer<QWidget>(c.window())] {
                         // exec runs its own event loop until the dialog closes, so the dialog can
                         // live on the stack of this handler.
                         StreamSettingsDialog dialog(*target, key, window);
                         dialog.exec();
                     });
}

void addBrowserEntries(const TypeMenuContext &c)
{
    c.send(titleUi(QT_TRANSLATE_NOOP("TitleUi", "새로 고침")), QStringLiteral("BrowserReload"));
    c.send(titleUi(QT_TRANSLATE_NOOP("TitleUi", "뒤로")), QStringLiteral("BrowserBack"));
    c.send(titleUi(QT_TRANSLATE_NOOP("TitleUi", "앞으로")), QStringLiteral("BrowserForward"));
    Engine *target = &c.engine;
    QAction *address = c.menu->addAction(titleUi(QT_TRANSLATE_NOOP("TitleUi", "주소 바꾸기...")));
    // The box starts with the address the input had when the menu was built, not the one at the
    // time of the click.
    QObject::connect(address, &QAction::triggered, c.parent,
                     [target, key = c.key(), shown = c.input.media.url, window = QPointer<QWidget>(c.window())] {
                         bool ok = false;
                         const QString text = QInputDialog::getText(window, titleUi(QT_TRANSLATE_NOOP("TitleUi", "웹 브라우저")),
                                                                    QStringLiteral("URL"), QLineEdit::Normal, shown, &ok)
                                                  .trimmed();
                         // Cancel leaves ok false. An entry of nothing but spaces is empty after
                         // trimming and is dropped as well.
                         if (ok && !text.isEmpty())
                             callEngineFunction(*target, QStringLiteral("BrowserNavigate"), key, text);
                     });
    c.menu->addSeparator();
    QAction *control = c.menu->addAction(titleUi(QT_TRANSLATE_NOOP("TitleUi", "조작 창...")));
    QObject::connect(control, &QAction::triggered, c.parent,
                     [target, key = c.input.key, window = QPointer<QWidget>(c.window())] {
                         openBrowserControlWindow(*target, key, window);
                     });
    const InputStreamSettings &m = c.input.media;
    // The state picks the function at build time: with the keyboard on, the entry is ticked and
    // sends BrowserKeyboardDisabled. The mouse entry works the same way.
    c.sendChecked(titleUi(QT_TRANSLATE_NOOP("TitleUi", "키보드 사용")), m.keyboard,
                  m.keyboard ? QStringLiteral("BrowserKeyboardDisabled") : QStringLiteral("BrowserKeyboardEnabled"));
    c.sendChecked(titleUi(QT_TRANSLATE_NOOP("TitleUi", "마우스 사용")), m.mouse,
                  m.mouse ? QStringLiteral("BrowserMouseDisabled") : QStringLiteral("BrowserMouseEnabled"));
    // The value names the mode to switch to, so a ticked entry sends "Page" and an unticked one
    // "Loopback".
    QAction *loopback = c.sendChecked(titleUi(QT_TRANSLATE_NOOP("TitleUi", "소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)")), m.captureAudio,
                                      QStringLiteral("SetBrowserAudioCapture"),
                                      m.captureAudio ? QStringLiteral("Page") : QStringLiteral("Loopback"));
    loopback->setToolTip(titleUi(QT_TRANSLATE_NOOP("TitleUi", "페이지 안에서 잡을 수 없는 소리(CORS 없는 다른 출처의 미디어, 음성 합성, 플러그인)가 있을 때만 켜세요.")));
}

// value is the text sent to the engine and compared with the input's setting; label is translated
// for display. QT_TRANSLATE_NOOP3 expands to a braced pair of source and comment, so the inner
// struct must keep its two members in that order.
struct OmtQualityRow
{
    const char *value;
    struct
    {
        const char *source;
        const char *comment;
    } label;
};

// Holds untranslated sources, so the translation happens on each build and not when the constant
// is made.
constexpr std::array<OmtQualityRow, 4> kOmtQualities{{
    {"Default", QT_TRANSLATE_NOOP3("TitleUi", "기본", "OMT quality")},
    {"Low", QT_TRANSLATE_NOOP3("TitleUi", "낮음", "OMT quality")},
    {"Medium", QT_TRANSLATE_NOOP3("TitleUi", "보통", "OMT quality")},
    {"High", QT_TRANSLATE_NOOP3("TitleUi", "높음", "OMT quality")},
}};

void addOmtEntries(const TypeMenuContext &c)
{
    const InputStreamSettings &m = c.input.media;
    c.sendChecked(titleUi(QT_TRANSLATE_NOOP("TitleUi", "미리보기 모드 (낮은 대역폭)")), m.omtLowBandwidth, QStringLiteral("SetOMTLowBandwidth"));
    c.sendChecked(titleUi(QT_TRANSLATE_NOOP("TitleUi", "오디오만")), m.omtAudioOnly, QStringLiteral("SetOMTAudioOnly"));
    QMenu *quality = c.menu->addMenu(titleUi(QT_TRANSLATE_NOOP("TitleUi", "제안 화질 (OMT)")));
    quality->setToolTipsVisible(true);
    // This tip belongs to the submenu's entry in the parent menu, which shows it because
    // buildInputTypeMenu turned tool tips on there; QMenu hides them by default.
    quality->menuAction()->setToolTip(
        QCoreApplication::translate("TitleUi", "보내는 쪽 화질이 '기본'일 때만 반영됩니다 (받는 쪽 제안 중 가장 높은 값).", "OMT quality"));
    // The same context aimed at the submenu, so sendChecked adds its entries there while the
    // handlers stay tied to the same parent.
    const TypeMenuContext sub{c.parent, c.engine, c.input, quality};
    for (const OmtQualityRow &row : kOmtQualities) {
        const QString value = QLatin1String(row.value);
        // Case is ignored, so a stored "low" ticks the Low row. A value outside the table ticks
        // none.
        sub.sendChecked(titleUi(row.label.source, row.label.comment), m.omtQuality.compare(value, Qt::CaseInsensitive) == 0,
                        QStringLiteral("SetOMTSuggestedQuality"), value);
    }
    if (m.omtDevice.isEmpty())
        return;
    c.menu->addSeparator();
    c.send(titleUi(QT_TRANSLATE_NOOP("TitleUi", "PC 다시 부르기 (내 기기)")), QStringLiteral("VideoCallReconnect"));
}

// Answers true even when nothing is registered for the kind: the input then counts as handled,
// menu stays as it was, and the caller does not go on to other builders.
bool buildKindMenu(QWidget *parent, Engine &engine, const InputItem &input, QMenu *&menu)
{
    if (const InputTileMenuEntry *entry = uiRegistry().inputTileMenu(input.type); entry && entry->build)
        entry->build(parent, engine, input, menu);
    return true;
}

} // namespace

bool buildInputTypeMenu(QWidget *parent, Engine &engine, const InputItem &input, QMenu *&menu)
{
    using namespace InputKind;
    // This first switch settles what happens to the caller's menu before anything is replaced. An
    // unknown kind returns false with the menu untouched, so the caller can ask the next builder.
    switch (input.type) {
    case ColourBars:
    case ImageSequence:
    case DesktopCapture:
        return true;
    case VirtualSet:
        // Here the old menu goes first and the pointer dangles until the next line assigns the new
        // one, so nothing may come between them.
        delete menu;
        menu = buildVirtualSetMenu(parent, engine, input);
        return true;
    case Comments:
    case LivePen:
    case Quote:
    case NewsBar:
    case Graphic:
    case Ndi:
        return buildKindMenu(parent, engine, input, menu);
    case Title:
    case VideoList:
    case Photos:
    case PowerPoint:
    case Stream:
    case VideoDelay:
    case Browser:
    case Omt:
        // A kind listed in this group also needs a case in the second switch, or it ends up with a
        // new but empty menu and still reports true.
        break;
    default:
        return false;
    }
    // From here on the caller's old menu is gone, and c.menu is the one that menu now points to.
    const TypeMenuContext c{parent, engine, input, replaceMenu(menu, parent)};
    c.menu->setToolTipsVisible(true);
    switch (input.type) {
    case Title:
        addTitleEntries(c);
        break;
    case VideoList:
        c.open(titleUi(QT_TRANSLATE_NOOP("TitleUi", "항목 편집...")), inputMenuServices().openListEditor);
        addListItemEntries(c);
        break;
    case Photos:
    case PowerPoint:
        // Photos and PowerPoint share the dialog and the item list; the list shows file names in
        // both cases.
        c.open(titleUi(QT_TRANSLATE_NOOP("TitleUi", "슬라이드쇼 설정...")), inputMenuServices().runSlideshowDialog);
        addListItemEntries(c);
        break;
    case Stream:
        addStreamEntries(c);
        break;
    case VideoDelay:
        c.sendChecked(titleUi(QT_TRANSLATE_NOOP("TitleUi", "버퍼 기록 (REC)")), input.media.delayRecording,
                      QStringLiteral("VideoDelayStartStopRecording"));
        break;
    case Browser:
        addBrowserEntries(c);
        break;
    case Omt:
        addOmtEntries(c);
        break;
    default:
        break;
    }
    return true;
}

} // namespace kelm::ui

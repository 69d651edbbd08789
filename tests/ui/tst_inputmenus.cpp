// Input menus: the per-kind entries of an input's context menu and what each sends, the playback
// rate menu, how the picture menu asks its builders, the Settings button's tile menu, and the
// menus a right press on a tile opens.
#include "common/testmain.h"
#include "core/kinds/inputtypesmodule.h"
#include "inputbarrig.h"
#include "tst_inputmenus_rig.h"
#include "ui/inputbar/inputtile.h"
#include "ui/inputmenus/inputmenuservices.h"
#include "ui/inputmenus/inputtypemenu.h"
#include "ui/inputmenus/mixcontrolsdialog.h"
#include "ui/inputmenus/tilemenus.h"
#include "ui/inputmenus/virtualsetmenu.h"
#include "ui/notavailable.h"
#include "ui/uiregistry.h"

#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using inputbartest::InputBarRig;
using inputmenustest::menuEntries;
using inputmenustest::menuEntry;

namespace {

// Longer than a menu label may be: entriesByKind expects these 75 characters to come out as 60.
const QString kLongPreset = QString(75, QLatin1Char('x'));

// One record that carries what every kind's entries read; the kind decides what is shown.
void fillMenuFixture(kelm::InputItem &item, int kind, bool bare)
{
    // The kind is set before the early return, so a bare input still reaches the right entries and
    // only lacks the data behind them.
    item.type = kind;
    if (bare)
        return;
    // The inner lists are the fields of one preset. The menu joins them with a comma, so the first
    // reads "Kim, Anchor".
    item.titlePresets = {{QStringLiteral("Kim"), QStringLiteral("Anchor")}, {kLongPreset}, {QStringLiteral("Lee")}};
    item.listItems = {QStringLiteral("/media/a.mp4"), QStringLiteral("/media/clips/b.mp4"), QStringLiteral("c.mp4")};
    // Counts from 0, so the ticked list entry is b.mp4, although the SelectIndex calls sent by the
    // same entries count from 1.
    item.selected = 1;
    item.media.delayRecording = true;
    item.media.keyboard = true;
    item.media.mouse = false;
    item.media.captureAudio = false;
    item.media.url = QStringLiteral("https://example.org/start");
    item.media.omtQuality = QStringLiteral("medium");
    // A device here is what the expected OMT menu answers with a separator and the call-back
    // entry; the bare input gets neither.
    item.media.omtDevice = QStringLiteral("phone-7");
}

// Restores the program's menu services when a test that installed its own ends.
struct ServicesGuard
{
    // The destructor hands over an empty set and not the services found at construction, so guards
    // must not be nested: the end of the inner one would also drop what the outer one installed.
    explicit ServicesGuard(kelm::ui::InputMenuServices services) { kelm::ui::setInputMenuServices(std::move(services)); }
    ~ServicesGuard() { kelm::ui::setInputMenuServices({}); }
};

// For one test the registry holds these tile menus and nothing else; the program's come back after it.
struct TileMenusGuard
{
    // The copy is taken in the initializer, before the body overwrites the registry in place.
    // Saving a reference instead would leave nothing to put back.
    explicit TileMenusGuard(std::vector<kelm::ui::InputTileMenuEntry> menus) : saved(kelm::ui::uiRegistry())
    {
        kelm::ui::uiRegistry() = kelm::ui::UiRegistry();
        for (kelm::ui::InputTileMenuEntry &menu : menus)
            kelm::ui::uiRegistry().addInputTileMenu(std::move(menu));
    }
    ~TileMenusGuard() { kelm::ui::uiRegistry() = saved; }
    const kelm::ui::UiRegistry saved;
};

} // namespace

// The tests build a menu for an input of an InputBarRig, compare its entries as text, trigger
// some, and read the calls the rig recorded as "function|key|value". Where a test adds
// InputTypeFunctionsModule, the function itself runs and the input's state is checked as well. A
// menu returned by a builder is deleted by the test that asked for it.
class InputMenusTest : public QObject
{
    Q_OBJECT

private:
    // Starts from a null menu, so whatever comes back was made by the builder; it stays null when
    // the builder adds nothing. The builder's answer is passed out separately because true does
    // not promise a menu.
    static QMenu *typeMenu(InputBarRig &rig, int n, bool *handled = nullptr)
    {
        QMenu *menu = nullptr;
        const bool answer = kelm::ui::buildInputTypeMenu(&rig.host, rig.engine(), rig.rig.input(n), menu);
        if (handled)
            *handled = answer;
        return menu;
    }
    // Gives the form that sentCalls returns. A call without a value keeps its bar, as in
    // "BrowserReload|".
    static QString sent(const QString &function, const QString &value = QString())
    {
        return function + QLatin1Char('|') + value;
    }
    // Drops the key in the middle part, so tables can name expected calls without knowing the
    // rig's keys; tests that care about the key read it from rig.calls. A value that itself held a
    // bar would be cut at it.
    static QStringList sentCalls(const InputBarRig &rig)
    {
        QStringList calls;
        for (const QString &call : rig.calls) {
            const QStringList parts = call.split(QLatin1Char('|'));
            calls << parts.value(0) + QLatin1Char('|') + parts.value(2);
        }
        return calls;
    }

private Q_SLOTS:
    // Entries are written as text: "-" is a separator, "[x]" and "[ ]" are checkable entries,
    // "(off)" marks a disabled one and ">" one with a submenu.
    void entriesByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("bare");
        QTest::addColumn<QStringList>("entries");
        // The tail shared by the three list kinds: file names without their folders, with the tick
        // on the selected item.
        const QStringList items{QStringLiteral("-"), QStringLiteral("[ ] a.mp4"), QStringLiteral("[x] b.mp4"),
                                QStringLiteral("[ ] c.mp4")};
        QTest::addRow("title with presets")
            << 6 << false
            << QStringList{"타이틀 편집기 (off)", "다시 읽기", "-", "TransitionIn", "TransitionOut", "-", "Kim, Anchor",
                           QString(60, QLatin1Char('x')), "Lee"};
        // Without presets the separator ahead of them goes too, so the menu does not end in a
        // line.
        QTest::addRow("title without presets")
            << 6 << true << QStringList{"타이틀 편집기 (off)", "다시 읽기", "-", "TransitionIn", "TransitionOut"};
        QTest::addRow("video list") << 8 << false << QStringList{"항목 편집... (off)"} + items;
        QTest::addRow("photos") << 9 << false << QStringList{"슬라이드쇼 설정... (off)"} + items;
        QTest::addRow("presentation") << 14 << false << QStringList{"슬라이드쇼 설정... (off)"} + items;
        QTest::addRow("stream") << 12 << false << QStringList{"스트림 설정..."};
        QTest::addRow("video delay") << 13 << false << QStringList{"[x] 버퍼 기록 (REC)"};
        // The ticks follow the fixture: keyboard on, mouse off, page sound not captured.
        QTest::addRow("web page") << 15 << false
                                  << QStringList{"새로 고침", "뒤로", "앞으로", "주소 바꾸기...", "-", "조작 창...",
                                                 "[x] 키보드 사용", "[ ] 마우스 사용",
                                                 "[ ] 소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)"};
        // The bare input names no set. The kind is still handled and a menu is still made, but it
        // holds nothing.
        QTest::addRow("virtual set of no known set") << 21 << true << QStringList{};
        QTest::addRow("OMT without device")
            << 24 << true << QStringList{"[ ] 미리보기 모드 (낮은 대역폭)", "[ ] 오디오만", "제안 화질 (OMT) >"};
        QTest::addRow("OMT called in from a device")
            << 24 << false
            << QStringList{"[ ] 미리보기 모드 (낮은 대역폭)", "[ ] 오디오만", "제안 화질 (OMT) >", "-",
                           "PC 다시 부르기 (내 기기)"};
    }
    void entriesByKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, bare);
        QFETCH(QStringList, entries);
        InputBarRig rig(1);
        fillMenuFixture(rig.rig.input(1), kind, bare);
        // The builder is given a menu that already exists, and the QPointer turns null once that
        // menu is deleted. A plain pointer could not show whether it was replaced or leaked.
        QPointer<QMenu> earlier = new QMenu(&rig.host);
        QMenu *menu = earlier.data();
        QVERIFY(kelm::ui::buildInputTypeMenu(&rig.host, rig.engine(), rig.rig.input(1), menu));
        QVERIFY(!earlier); // replaced and deleted
        QCOMPARE(menuEntries(menu), entries);
        // The host owns the new menu as well, so a caller that forgets it leaks it no longer than
        // the host lives.
        QCOMPARE(menu->parent(), &rig.host);
        delete menu;
    }

    void kindsWithoutEntriesKeepTheMenu_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("handled");
        // For these kinds the builder answers true and leaves the menu alone: the answer says that
        // the kind is dealt with, not that there are entries.
        for (int kind : {7, 10, 11, 22, 23, 26, 27, 28, 29})
            QTest::addRow("kind %d handled", kind) << kind << true;
        for (int kind : {0, 1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 25, 30, -1})
            QTest::addRow("kind %d not handled", kind) << kind << false;
    }
    void kindsWithoutEntriesKeepTheMenu()
    {
        QFETCH(int, kind);
        QFETCH(bool, handled);
        // A registered tile menu for one of these kinds could replace the earlier menu, as the
        // next test shows, so the result must not depend on what the program registers.
        const TileMenusGuard none({}); // the kinds whose menu another subsystem builds, with none built
        InputBarRig rig(1);
        fillMenuFixture(rig.rig.input(1), kind, false);
        auto *earlier = new QMenu(&rig.host);
        QMenu *menu = earlier;
        QCOMPARE(kelm::ui::buildInputTypeMenu(&rig.host, rig.engine(), rig.rig.input(1), menu), handled);
        // Compares pointers: the very same menu must come back, whether the kind was handled or
        // not. It is a child of the host, which deletes it.
        QCOMPARE(menu, earlier);
    }

    void anotherSubsystemBuildsTheWholeMenuOfItsKind()
    {
        // The registered builder is picked by the kind in its list, and both its menu and its
        // answer must come through buildInputTypeMenu unchanged.
        const TileMenusGuard guard({{QStringLiteral("comments"), 0, {kelm::InputKind::Comments},
                                     [](QWidget *parent, kelm::Engine &, const kelm::InputItem &, QMenu *&menu) {
                                         // replaceMenu updates the menu pointer passed by
                                         // reference and returns the new menu, so the caller sees
                                         // the entry added here.
                                         kelm::ui::replaceMenu(menu, parent)->addAction(QStringLiteral("Next comment"));
                                         return true;
                                     }}});
        InputBarRig rig(1);
        rig.rig.input(1).type = kelm::InputKind::Comments;
        bool handled = false;
        QMenu *menu = typeMenu(rig, 1, &handled);
        QVERIFY(handled);
        QCOMPARE(menuEntries(menu), QStringList{"Next comment"});
        delete menu;
    }

    // Labels are given without tick marks or "(off)". Some of them sit in a submenu, such as the
    // OMT qualities, so menuEntry has to look below the top level too.
    void entriesSendTheirFunctions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("call");
        QTest::addRow("reload a title") << 6 << "다시 읽기" << sent("TitleReload");
        QTest::addRow("title exit") << 6 << "TransitionOut" << sent("TitleBeginAnimation", "TransitionOut");
        // Lee is the third preset and is sent as 2, while the third list item in the next row is
        // sent as 3: the two functions count differently.
        QTest::addRow("third preset counts from 0") << 6 << "Lee" << sent("SelectTitlePreset", "2");
        QTest::addRow("third list item counts from 1") << 8 << "c.mp4" << sent("SelectIndex", "3");
        QTest::addRow("first slide") << 14 << "a.mp4" << sent("SelectIndex", "1");
        QTest::addRow("delay recording") << 13 << "버퍼 기록 (REC)" << sent("VideoDelayStartStopRecording");
        QTest::addRow("page reload") << 15 << "새로 고침" << sent("BrowserReload");
        QTest::addRow("page back") << 15 << "뒤로" << sent("BrowserBack");
        QTest::addRow("page forward") << 15 << "앞으로" << sent("BrowserForward");
        // The fixture has the keyboard on and the mouse off, so the two entries send opposite
        // functions; neither carries a value.
        QTest::addRow("keyboard on turns off") << 15 << "키보드 사용" << sent("BrowserKeyboardDisabled");
        QTest::addRow("mouse off turns on") << 15 << "마우스 사용" << sent("BrowserMouseEnabled");
        QTest::addRow("page sound to loopback")
            << 15 << "소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)" << sent("SetBrowserAudioCapture", "Loopback");
        QTest::addRow("OMT low bandwidth toggles") << 24 << "미리보기 모드 (낮은 대역폭)" << sent("SetOMTLowBandwidth");
        QTest::addRow("OMT audio only toggles") << 24 << "오디오만" << sent("SetOMTAudioOnly");
        // The label is translated but the value sent is the function's own English word.
        QTest::addRow("OMT high quality") << 24 << "높음" << sent("SetOMTSuggestedQuality", "High");
        QTest::addRow("OMT call back") << 24 << "PC 다시 부르기 (내 기기)" << sent("VideoCallReconnect");
    }
    void entriesSendTheirFunctions()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, call);
        InputBarRig rig(1);
        fillMenuFixture(rig.rig.input(1), kind, false);
        QMenu *menu = typeMenu(rig, 1);
        QAction *entry = menuEntry(menu, label);
        // Ends the test with the label in the message; trigger on a null entry would crash the
        // whole run instead.
        QVERIFY2(entry, qPrintable(label));
        entry->trigger();
        QCOMPARE(sentCalls(rig), QStringList{call});
        // sentCalls leaves the key out, so the middle part is checked here: the call must name the
        // input the menu was built for.
        QCOMPARE(rig.calls.value(0).section(QLatin1Char('|'), 1, 1), rig.keyText(1));
        delete menu;
    }

    void togglesSendTheOppositeOfWhatTheyShowed()
    {
        InputBarRig rig(1);
        fillMenuFixture(rig.rig.input(1), kelm::InputKind::Browser, false);
        rig.rig.input(1).media.captureAudio = true;
        // Built while keyboard and sound capture are both on, so both entries show a tick and
        // stand for turning off.
        QMenu *menu = typeMenu(rig, 1);
        // The state changes while the menu is open; the entry keeps to what it showed.
        rig.rig.input(1).media.keyboard = false;
        rig.rig.input(1).media.captureAudio = false;
        menuEntry(menu, QStringLiteral("키보드 사용"))->trigger();
        menuEntry(menu, QStringLiteral("소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)"))->trigger();
        // Had the entries read the input when triggered, they would have found both states off and
        // sent BrowserKeyboardEnabled and Loopback.
        QCOMPARE(sentCalls(rig), (QStringList{sent("BrowserKeyboardDisabled"), sent("SetBrowserAudioCapture", "Page")}));
        delete menu;
    }

    void longListsShowTheirFirstHundredItems()
    {
        InputBarRig rig(1);
        kelm::InputItem &item = rig.rig.input(1);
        item.type = kelm::InputKind::VideoList;
        for (int i = 1; i <= 250; ++i)
            item.listItems << QStringLiteral("/clips/%1.mp4").arg(i);
        // Counts from 0, so the tick belongs on 5.mp4, which lies inside the hundred items shown.
        item.selected = 4;
        QMenu *menu = typeMenu(rig, 1);
        const QStringList entries = menuEntries(menu);
        // The edit entry and the separator come before the items: 2 + 100 entries for 250 items.
        QCOMPARE(entries.size(), 2 + 100);
        QCOMPARE(entries.last(), QStringLiteral("[ ] 100.mp4"));
        QCOMPARE(entries.filter(QStringLiteral("[x]")), QStringList{"[x] 5.mp4"});
        delete menu;
    }

    void omtQualityIsCheckedWithoutRegardToCase()
    {
        InputBarRig rig(1);
        fillMenuFixture(rig.rig.input(1), kelm::InputKind::Omt, false);
        QMenu *menu = typeMenu(rig, 1);
        // The quality submenu follows the two checkable entries, for preview mode and audio only.
        const QAction *quality = menu->actions().at(2);
        QVERIFY(quality->menu());
        // The fixture stores the quality as lower-case "medium", and the entry for it is still
        // ticked.
        QCOMPARE(menuEntries(quality->menu()), (QStringList{"[ ] 기본", "[ ] 낮음", "[x] 보통", "[ ] 높음"}));
        QVERIFY(quality->toolTip().startsWith(QStringLiteral("보내는 쪽 화질이")));
        delete menu;
    }

    void changingTheAddressAsksForIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QStringList>("calls");
        // Blanks around the address are cut before it is sent. In the last row nothing is left
        // after the cut, so accepting the dialog sends no call.
        QTest::addRow("typed with blanks") << "  https://example.org/next  " << true
                                           << QStringList{sent("BrowserNavigate", "https://example.org/next")};
        QTest::addRow("cancelled") << "https://example.org/next" << false << QStringList{};
        QTest::addRow("all blank") << "   " << true << QStringList{};
    }
    void changingTheAddressAsksForIt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(QStringList, calls);
        InputBarRig rig(1);
        fillMenuFixture(rig.rig.input(1), kelm::InputKind::Browser, false);
        QMenu *menu = typeMenu(rig, 1);
        QString prefilled;
        // Has to be set up before the entry is triggered: the dialog is modal, so trigger does not
        // return until this callback has answered it.
        commandstest::whenModalOpens([&](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            if (!dialog) {
                // Some other modal window is closed as well, since leaving it open would hang the
                // test inside trigger.
                modal->close();
                return;
            }
            prefilled = dialog->textValue();
            dialog->setTextValue(typed);
            accept ? dialog->accept() : dialog->reject();
        });
        menuEntry(menu, QStringLiteral("주소 바꾸기..."))->trigger();
        // Also shows that the dialog came up at all; otherwise the text would still be empty, and
        // the cancelled row would pass without having asked.
        QCOMPARE(prefilled, QStringLiteral("https://example.org/start"));
        QCOMPARE(sentCalls(rig), calls);
        delete menu;
    }

    // The address entry runs the same function the API reaches, and that function takes only
    // http(s) from the API.
    void pageAddressesFromTheApiAreHttpOnly_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("ok");
        QTest::addRow("API https") << int(kelm::OriginApi) << "https://example.org/" << true;
        // Plain http to the local machine passes: for the API the scheme decides, not the host.
        QTest::addRow("API http") << int(kelm::OriginApi) << "http://127.0.0.1:8088/" << true;
        QTest::addRow("API file") << int(kelm::OriginApi) << "file:///etc/passwd" << false;
        QTest::addRow("API javascript") << int(kelm::OriginApi) << "javascript:alert(1)" << false;
        QTest::addRow("API custom scheme") << int(kelm::OriginApi) << "chrome://settings" << false;
        // The scheme refused to the API two rows up is accepted from the operator, so the limit
        // hangs on the origin of the call and not on the address alone.
        QTest::addRow("operator file") << int(kelm::OriginUser) << "file:///tmp/page.html" << true;
    }
    void pageAddressesFromTheApiAreHttpOnly()
    {
        QFETCH(int, origin);
        QFETCH(QString, address);
        QFETCH(bool, ok);
        InputBarRig rig(1);
        // With the module in place BrowserNavigate really runs, so the test can look at the stored
        // address and not only at the answer.
        rig.rig.addModule<kelm::InputTypeFunctionsModule>();
        fillMenuFixture(rig.rig.input(1), kelm::InputKind::Browser, false);
        const kelm::FunctionResult result = rig.rig.call(QStringLiteral("BrowserNavigate"), rig.keyText(1), address,
                                                         {}, {}, {}, origin);
        QCOMPARE(result.ok, ok);
        // The fixture's address must still be there after a refusal and must be gone after a
        // success; checking the result alone would miss a function that refuses but has already
        // written.
        QCOMPARE(rig.rig.input(1).media.url == QStringLiteral("https://example.org/start"), !ok);
    }

    void theAddressEntryReachesThePageFunction()
    {
        InputBarRig rig(1);
        rig.rig.addModule<kelm::InputTypeFunctionsModule>();
        fillMenuFixture(rig.rig.input(1), kelm::InputKind::Browser, false);
        QMenu *menu = typeMenu(rig, 1);
        commandstest::whenModalOpens([](QWidget *modal) {
            if (auto *dialog = qobject_cast<QInputDialog *>(modal)) {
                dialog->setTextValue(QStringLiteral("example.com/news"));
                dialog->accept();
            }
        });
        menuEntry(menu, QStringLiteral("주소 바꾸기..."))->trigger();
        QCOMPARE(rig.rig.input(1).media.url, QStringLiteral("http://example.com/news"));
        delete menu;
    }

    void playbackRateEntries_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("entries");
        // The tick allows for a small difference: 1.4995 is 0.0005 away from 1.5 and counts as
        // that preset. The value sent has two decimals, "1.50", while the label has as few as it
        // needs.
        QTest::addRow("1.4995 is 1.5") << 1.4995 << "1.5 x" << "1.50"
                                       << QStringList{"[ ] 0.25 x", "[ ] 0.5 x", "[ ] 0.75 x", "[ ] 1 x", "[x] 1.5 x",
                                                      "[ ] 2 x"};
        QTest::addRow("quarter") << 1.0 << "0.25 x" << "0.25"
                                 << QStringList{"[ ] 0.25 x", "[ ] 0.5 x", "[ ] 0.75 x", "[x] 1 x", "[ ] 1.5 x",
                                                "[ ] 2 x"};
        // 1.2 is not near enough to any preset, so nothing is ticked, yet the presets can still be
        // chosen.
        QTest::addRow("no preset rate") << 1.2 << "2 x" << "2.00"
                                        << QStringList{"[ ] 0.25 x", "[ ] 0.5 x", "[ ] 0.75 x", "[ ] 1 x", "[ ] 1.5 x",
                                                       "[ ] 2 x"};
    }
    void playbackRateEntries()
    {
        QFETCH(double, rate);
        QFETCH(QString, label);
        QFETCH(QString, value);
        QFETCH(QStringList, entries);
        InputBarRig rig(1);
        rig.rig.input(1).type = kelm::InputKind::Video;
        rig.rig.input(1).rate = rate;
        QMenu *menu = kelm::ui::buildPlaybackRateMenu(&rig.host, rig.engine(), rig.rig.input(1));
        // Skips the two entries ahead of the six presets; the first of them is the row with the
        // rate box, which has no text.
        QCOMPARE(menuEntries(menu).mid(2), entries);
        menuEntry(menu, label)->trigger();
        QCOMPARE(sentCalls(rig), QStringList{sent("SetRate", value)});
        delete menu;
    }

    void playbackRateBoxSendsEveryChange()
    {
        InputBarRig rig(1);
        rig.rig.input(1).type = kelm::InputKind::Video;
        rig.rig.input(1).rate = 1.0;
        QMenu *menu = kelm::ui::buildPlaybackRateMenu(&rig.host, rig.engine(), rig.rig.input(1));
        auto *box = menu->findChild<QDoubleSpinBox *>(QStringLiteral("playbackRate"));
        QVERIFY(box);
        QCOMPARE(box->value(), 1.0);
        // Checked before the box is touched: filling it with the input's rate must not count as a
        // change, or opening the menu would already send SetRate.
        QVERIFY(rig.calls.isEmpty()); // showing the rate sends nothing
        box->setValue(0.8);
        box->setValue(9.0); // held at the most, 4
        // Below the least rate, so it is held at 0.1 and sent as "0.10". Each of the three steps
        // leaves the box at a new value, which matters because a spin box signals only real
        // changes.
        box->setValue(0.01);
        QCOMPARE(sentCalls(rig), (QStringList{sent("SetRate", "0.80"), sent("SetRate", "4.00"), sent("SetRate", "0.10")}));
        delete menu;
    }

    void pictureMenuAsksItsBuildersInTurn()
    {
        QStringList asked;
        QPointer<QMenu> leftByCall;
        kelm::ui::InputMenuServices services;
        // Declines, yet leaves a menu behind. The picture menu has to delete it before asking the
        // next builder, or entries of a refused menu would show up in the final one.
        services.callMenu = [&](QWidget *parent, kelm::Engine &, const kelm::InputItem &, QMenu *&menu) {
            asked << QStringLiteral("call");
            leftByCall = kelm::ui::replaceMenu(menu, parent);
            return false;
        };
        services.youTubeMenu = [&](QWidget *parent, kelm::Engine &, const kelm::InputItem &item, QMenu *&menu) {
            asked << QStringLiteral("youtube");
            // Returning false here makes the test fail on the missing "Next video" entry if the
            // refused menu was handed on.
            if (menu)
                return false; // the call builder's menu should be gone by now
            if (item.type != kelm::InputKind::YouTube)
                return false;
            kelm::ui::replaceMenu(menu, parent)->addAction(QStringLiteral("Next video"));
            return true;
        };
        // Asked although the YouTube builder has already answered true: this one adds to the menu
        // it is given and does not replace it.
        services.aiAudioMenu = [&](QWidget *, kelm::Engine &, const kelm::InputItem &, QMenu *&menu) {
            asked << QStringLiteral("ai");
            if (menu) {
                menu->addSeparator();
                menu->addMenu(QStringLiteral("오디오 역할 · AI"));
            }
            return true;
        };
        // The builders hold references to asked and leftByCall. The guard is declared after both,
        // so it takes the builders out before those variables go.
        ServicesGuard guard(services);
        InputBarRig rig(1);
        rig.rig.input(1).type = kelm::InputKind::YouTube;
        rig.rig.input(1).hasAudio = true;
        QMenu *menu = kelm::ui::buildPictureMenu(&rig.host, rig.engine(), rig.rig.input(1), true);
        // The order matters as much as the set: the call builder may claim any input first, and
        // the audio entries belong at the end.
        QCOMPARE(asked, (QStringList{"call", "youtube", "ai"}));
        QVERIFY(!leftByCall);
        QCOMPARE(menuEntries(menu), (QStringList{"Next video", "-", "오디오 역할 · AI >"}));
        delete menu;
    }

    void pictureMenuWithoutBuilders_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("sound");
        // The count includes separators and the rate row, as QMenu lists them all as actions.
        QTest::addColumn<int>("entries"); // -1: no menu
        QTest::addRow("colour") << int(kelm::InputKind::Colour) << false << false << -1;
        QTest::addRow("colour with sound, no AI audio") << int(kelm::InputKind::Colour) << false << true << -1;
        // Eight is the rate row and the entry after it plus the six preset rates.
        QTest::addRow("video plays: rate menu") << int(kelm::InputKind::Video) << true << true << 8;
        // Three is the edit entry, the separator and the one item in the list; no rate presets are
        // added, although the input plays.
        QTest::addRow("video list: its own entries") << int(kelm::InputKind::VideoList) << true << false << 3;
        // The kind counts as handled, so the rate menu is not used in its place, and with no
        // entries there is no menu at all.
        QTest::addRow("colour bars: handled, no entries") << int(kelm::InputKind::ColourBars) << true << false << -1;
    }
    void pictureMenuWithoutBuilders()
    {
        QFETCH(int, kind);
        QFETCH(bool, plays);
        QFETCH(bool, sound);
        QFETCH(int, entries);
        InputBarRig rig(1);
        kelm::InputItem &item = rig.rig.input(1);
        item.type = kind;
        item.hasAudio = sound;
        item.listItems = {QStringLiteral("a.mp4")};
        QMenu *menu = kelm::ui::buildPictureMenu(&rig.host, rig.engine(), item, plays);
        // No menu is a valid result here, so null is turned into -1 before comparing; the delete
        // below accepts null.
        QCOMPARE(menu ? int(menu->actions().size()) : -1, entries);
        delete menu;
    }

    void tileMenuEntries_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        // A mix has the same entries as other kinds, with its controls put in second place.
        QTest::addRow("mix") << int(kelm::InputKind::Mix)
                             << QStringList{"가상 입력 만들기", "믹스 제어...", "스냅샷 만들기", "이동 >"};
        QTest::addRow("colour") << int(kelm::InputKind::Colour)
                                << QStringList{"가상 입력 만들기", "스냅샷 만들기", "이동 >"};
    }
    void tileMenuEntries()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        InputBarRig rig(5);
        rig.rig.input(3).type = kind;
        QMenu *menu = kelm::ui::buildTileMenu(&rig.host, rig.engine(), rig.rig.key(3));
        QCOMPARE(menuEntries(menu), entries);
        // The move submenu lists every position. The input's own place is ticked and disabled,
        // since moving it there would change nothing.
        QCOMPARE(menuEntries(menu->actions().constLast()->menu()),
                 (QStringList{"[ ] 1", "[ ] 2", "[x] 3 (off)", "[ ] 4", "[ ] 5"}));
        delete menu;
    }

    void tileMenuSendsForItsInput_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("call");
        QTest::addRow("virtual input") << "가상 입력 만들기" << sent("CreateVirtualInput");
        QTest::addRow("snapshot") << "스냅샷 만들기" << sent("SnapshotInput");
        // The value is the position to move to, while the input to move is named by its key, so
        // both parts of the call are checked.
        QTest::addRow("move to 5") << "5" << sent("MoveInput", "5");
        QTest::addRow("move to 1") << "1" << sent("MoveInput", "1");
    }
    void tileMenuSendsForItsInput()
    {
        QFETCH(QString, label);
        QFETCH(QString, call);
        InputBarRig rig(5);
        const QString key = rig.keyText(3); // before a move renumbers
        QMenu *menu = kelm::ui::buildTileMenu(&rig.host, rig.engine(), rig.rig.key(3));
        menuEntry(menu, label)->trigger();
        QCOMPARE(sentCalls(rig), QStringList{call});
        QCOMPARE(rig.calls.value(0).section(QLatin1Char('|'), 1, 1), key);
        delete menu;
    }

    void mixControlsOpenFromTheTileMenu()
    {
        InputBarRig rig(2);
        rig.rig.input(2).type = kelm::InputKind::Mix;
        QMenu *menu = kelm::ui::buildTileMenu(&rig.host, rig.engine(), rig.rig.key(2));
        menuEntry(menu, QStringLiteral("믹스 제어..."))->trigger();
        // The entry is triggered again while the first window is still open, so the count below
        // would be 2 if each trigger made a new one.
        menuEntry(menu, QStringLiteral("믹스 제어..."))->trigger(); // raises the same window
        const auto dialogs = rig.host.findChildren<kelm::ui::MixControlsDialog *>();
        QCOMPARE(dialogs.size(), 1);
        // The window must belong to the mix whose tile menu was used, input 2, and not to the
        // first input.
        QCOMPARE(dialogs.first()->key(), rig.rig.key(2));
        QVERIFY(dialogs.first()->isVisible());
        delete menu;
        delete dialogs.first();
    }

    // A right press opens the menu at the cursor; what it showed is read before it is closed.
    void rightPressesOnATileOpenItsMenus_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("first");
        QTest::addRow("settings button") << int(kelm::InputKind::Colour) << int(kelm::ui::TileArea::Settings)
                                         << "가상 입력 만들기";
        QTest::addRow("picture of a web page") << int(kelm::InputKind::Browser) << int(kelm::ui::TileArea::Picture)
                                               << "새로 고침";
        QTest::addRow("picture of a video") << int(kelm::InputKind::Video) << int(kelm::ui::TileArea::Picture) << "";
    }
    void rightPressesOnATileOpenItsMenus()
    {
        QFETCH(int, kind);
        QFETCH(int, area);
        QFETCH(QString, first);
        InputBarRig rig(2);
        rig.rig.input(1).type = kind;
        auto *tile = new kelm::ui::InputTile(rig.engine(), nullptr, nullptr, rig.rig.key(1), &rig.host);
        rig.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.host));
        QStringList shown;
        // Set up before the click, because the menu runs its own event loop inside the press:
        // mouseClick returns only after this callback has closed the popup.
        commandstest::whenModalOpens([&](QWidget *popup) {
            shown = menuEntries(qobject_cast<QMenu *>(popup));
            popup->close();
        });
        const QRect at = tile->areaRect(kelm::ui::TileArea(area));
        QTest::mouseClick(tile, Qt::RightButton, {}, at.center());
        // Comes before first(), which must not be called on an empty list. It also fails when no
        // menu opened.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first(), first); // a video's menu starts with the rate row, which has no text
        QVERIFY(tile->findChildren<QMenu *>().isEmpty()); // deleted after it ran
    }

    // Windows this version does not have leave their entries disabled, saying so where the
    // operator can read it; once a window is there the entry opens it.
    void entriesOfMissingWindowsSaySo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addRow("title editor") << 6 << "타이틀 편집기";
        QTest::addRow("list editor") << 8 << "항목 편집...";
        QTest::addRow("slideshow") << 9 << "슬라이드쇼 설정...";
        QTest::addRow("presentation slideshow") << 14 << "슬라이드쇼 설정...";
    }
    void entriesOfMissingWindowsSaySo()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        InputBarRig rig(1);
        fillMenuFixture(rig.rig.input(1), kind, false);
        QMenu *menu = typeMenu(rig, 1);
        QAction *entry = menuEntry(menu, label);
        // Checks the pointer first, as in the table tests, so a label that is not found fails here
        // and does not crash the next line.
        QVERIFY(entry && !entry->isEnabled());
        QCOMPARE(entry->toolTip(), kelm::ui::notAvailableText());
        // QMenu does not show the tooltips of its actions unless told to, so without this the
        // explanation would be set but could not be read.
        QVERIFY(menu->toolTipsVisible());
        delete menu;

        QList<QUuid> opened;
        kelm::ui::InputMenuServices services;
        // One opener stands in for all three windows, so the same check serves every row. It
        // records only the key it is given.
        const auto opener = [&opened](kelm::Engine &, const QUuid &key, QWidget *) { opened << key; };
        services.openTitleEditor = opener;
        services.openListEditor = opener;
        services.runSlideshowDialog = opener;
        ServicesGuard guard(services);
        // The menu is built anew after the services are installed, because the first one was made
        // while no window was there to open.
        menu = typeMenu(rig, 1);
        entry = menuEntry(menu, label);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        // Exactly one opening, for the input whose menu it was.
        QCOMPARE(opened, QList<QUuid>{rig.rig.key(1)});
        delete menu;
    }

    // The page's sound path: the menu entry reaches the function, which changes the input and
    // has its source made again.
    void pageSoundEntryChangesTheInput()
    {
        InputBarRig rig(1);
        rig.rig.addModule<kelm::InputTypeFunctionsModule>();
        fillMenuFixture(rig.rig.input(1), kelm::InputKind::Browser, false);
        // inputsChanged is the sign that the sources are made again; the spy is attached after the
        // fixture is filled, so only the entry's own changes count.
        QSignalSpy remade(rig.rig.engine.get(), &kelm::Engine::inputsChanged);
        const QString label = QStringLiteral("소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)");
        // Goes there and back: the first pass turns capture on, the second finds the entry ticked
        // and turns it off. Each pass needs a fresh menu, since an entry keeps to the state it was
        // built with.
        for (const bool expected : {true, false}) {
            QMenu *menu = typeMenu(rig, 1);
            QCOMPARE(menuEntry(menu, label)->isChecked(), !expected);
            menuEntry(menu, label)->trigger();
            delete menu;
            QCOMPARE(rig.rig.input(1).media.captureAudio, expected);
        }
        QCOMPARE(remade.count(), 2);
    }

    void pageSoundValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("after");
        QTest::addRow("loopback") << 15 << false << "Loopback" << "" << true;
        // Blanks around the word and its case do not matter, and ProcessLoopback is taken as
        // another word for Loopback.
        QTest::addRow("process loopback, any case") << 15 << false << " processloopback " << "" << true;
        QTest::addRow("page") << 15 << true << "PAGE" << "" << false;
        // Starts from true and expects true: a refused word must leave the setting as it was and
        // not fall back to the page's own sound.
        QTest::addRow("other word") << 15 << true << "System" << "Value must be Page or Loopback." << true;
        QTest::addRow("empty") << 15 << false << "" << "Value must be Page or Loopback." << false;
        // The kind is checked even though the value is valid, and the message names the input by
        // its number and not by its key.
        QTest::addRow("not a web page") << 1 << false << "Loopback" << "Input 1 is not a Web Browser input." << false;
    }
    void pageSoundValues()
    {
        QFETCH(int, kind);
        QFETCH(bool, before);
        QFETCH(QString, value);
        QFETCH(QString, error);
        QFETCH(bool, after);
        InputBarRig rig(1);
        rig.rig.addModule<kelm::InputTypeFunctionsModule>();
        rig.rig.input(1).type = kind;
        rig.rig.input(1).media.captureAudio = before;
        QSignalSpy remade(rig.rig.engine.get(), &kelm::Engine::inputsChanged);
        const kelm::FunctionResult result = rig.rig.call(QStringLiteral("SetBrowserAudioCapture"), rig.keyText(1), value);
        // An empty error column means the call should succeed; the message is compared only for a
        // refusal.
        QCOMPARE(result.ok, error.isEmpty());
        if (!result.ok)
            QCOMPARE(result.message, error);
        QCOMPARE(rig.rig.input(1).media.captureAudio, after);
        // A refused call must not announce a change, or the sources would be made again for
        // nothing.
        QCOMPARE(remade.count(), error.isEmpty() ? 1 : 0);
    }

    // The virtual set menu offers every other input by its number and reads the set's picture
    // layers' visibility without regard to case.
    void virtualSetMenuListsTheProduction()
    {
        InputBarRig rig(5);
        kelm::InputItem &set = rig.rig.input(4);
        set.type = kelm::InputKind::VirtualSet;
        set.media.set = QStringLiteral("vask.newsroom");
        // Counts from 1, so camera 2 is the one ticked, and the camera entries send the same count
        // with SelectIndex.
        set.media.shot = 2;
        set.media.speed = QStringLiteral("C");
        // Written in capitals on purpose of the comparison: the set's own layer is called desk and
        // must still be found hidden.
        set.media.hidden = {QStringLiteral("DESK")};
        // The first picture layer is the one listed as screen. It shows input 5 but is not
        // visible, so its menu has a tick on the input and none on the visibility entry.
        set.video.layers[0].input = rig.rig.key(5);
        set.video.layers[0].visible = false;
        QMenu *menu = kelm::ui::buildVirtualSetMenu(&rig.host, rig.engine(), set);
        QCOMPARE(menu->parent(), &rig.host);
        QCOMPARE(menuEntries(menu), (QStringList{"[ ] 카메라 1 - Wide", "[x] 카메라 2 - Desk", "[ ] 카메라 3 - Screen",
                                                 "[ ] 카메라 4 - Close", "이동 속도 >", "-", "설정 >"}));
        QMenu *settings = menu->actions().last()->menu();
        QCOMPARE(menuEntries(settings), (QStringList{"floor >", "screen >", "desk >"}));
        // Input 4 is absent because a set is not offered as a picture inside itself; the others
        // keep their real numbers, so the list goes from 3 to 5.
        QCOMPARE(menuEntries(settings->actions().at(1)->menu()),
                 (QStringList{"[ ] 없음", "[ ] 1 Input 1", "[ ] 2 Input 2", "[ ] 3 Input 3", "[x] 5 Input 5", "-",
                              "[ ] 보이기"}));
        // The desk takes no input and offers only its visibility, which is off because of the
        // hidden list. The floor is in no such list, so it is ticked.
        QCOMPARE(menuEntries(settings->actions().at(2)->menu()), QStringList{"[ ] 보이기"});
        QCOMPARE(menuEntries(settings->actions().at(0)->menu()), QStringList{"[x] 보이기"});
        // An unticked entry sends True, and it sends the set's own spelling, desk, not the
        // capitals stored in the input.
        settings->actions().at(2)->menu()->actions().first()->trigger();
        settings->actions().at(1)->menu()->actions().last()->trigger();
        menuEntry(menu, QStringLiteral("카메라 3 - Screen"))->trigger();
        menuEntry(menu, QStringLiteral("M (보통, 2초)"))->trigger();
        QCOMPARE(sentCalls(rig), (QStringList{sent("SetVirtualSetProperty", "Visible,desk,True"),
                                              sent("SetVirtualSetProperty", "Visible,screen,True"),
                                              sent("SelectIndex", "3"), sent("SetVirtualSetProperty", "Speed,M")}));
        delete menu;
    }

    void virtualSetOfAnUnknownSetHasAnEmptyMenu()
    {
        InputBarRig rig(1);
        rig.rig.input(1).type = kelm::InputKind::VirtualSet;
        // A name that matches no set must still give a menu, only an empty one, so callers of this
        // builder get an object they can use and delete.
        rig.rig.input(1).media.set = QStringLiteral("nowhere");
        QMenu *menu = kelm::ui::buildVirtualSetMenu(&rig.host, rig.engine(), rig.rig.input(1));
        QVERIFY(menu);
        QVERIFY(menu->actions().isEmpty());
        delete menu;
    }
};

VASK_TEST_CLASS(InputMenusTest)
#include "tst_inputmenus.moc"

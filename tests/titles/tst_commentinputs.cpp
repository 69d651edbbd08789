/*
 * Takes comments inputs from their text description to the composed program picture. The engine
 * tests build a rig with the comments module, add an input through AddInput, change its record by
 * named functions such as CommentNext or by service calls such as addComments, and read the record
 * back. They look at the answer, the revision and the signals together, since a step that changes
 * nothing must announce nothing. Time comes from the rig's clock, which the tests set by hand
 * before a step that records it. The last test also installs the renderer and composes the card
 * over a camera picture.
 */
#include "common/testmain.h"
#include "media/stillfixtures.h"

#include "core/kinds/commentservices.h"
#include "render/cpucompositor.h"
#include "sources/mediasource.h"
#include "titles/commentfunctions.h"
#include "titles/commentoptions.h"
#include "titles/commentrender.h"
#include "titles/commentsmodule.h"
#include "titles/commentsource.h"

#include "common/modulechangespy.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace kelm;
using namespace mediatest;

namespace {

// Holds the comment renderer installed for one scope. A failed QVERIFY or QCOMPARE returns from
// the test at once, and the destructor still takes the renderer out, so it does not leak into the
// next test.
struct InstalledCommentRenderer
{
    InstalledCommentRenderer() { comments::installCommentRenderer(comments::commentRendererServices()); }
    ~InstalledCommentRenderer() { comments::installCommentRenderer({}); }
};

// A paid message with the id as its identity and published as its place in the queue: lower values
// come first, whatever the order of arrival. The default tier 4 gives the yellow accent that
// cardOnProgram looks for. Tests that need another kind overwrite it afterwards.
CommentMessage superChat(const QString &id, qint64 published, int tier = 4)
{
    CommentMessage m;
    m.id = id;
    m.author = QStringLiteral("후원자 ") + id;
    m.text = QStringLiteral("응원합니다");
    m.kind = 1;
    m.amount = QStringLiteral("₩10,000");
    m.tier = tier;
    m.published = published;
    return m;
}

// Needs at least one input in the engine, as constLast may not be called on an empty list. The
// result is a reference into the engine's state, so a test that compares before and after has to
// take a copy.
const InputItem &newestInput(const Engine &engine)
{
    return engine.state().inputs.constLast();
}

// One step of the comment service against the newest input; returns the entry point's answer.
using EntryStep = std::function<bool(Engine &, const QUuid &)>;
using EntryCheck = std::function<void(const InputCommentSettings &)>;

} // namespace

// Qt Test stores column values by meta type, so both function types must be declared before
// addColumn and QFETCH can use them. The macro specialises a Qt template and therefore has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(EntryStep)
Q_DECLARE_METATYPE(EntryCheck)

class CommentInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Mode 0 is super chats and 1 is live chat, and the default title follows the mode. With
    // neither a destination nor a video, destination 1 is taken; a video alone gives destination
    // 0. Rows with an error text carry zeros and an empty title as fillers, which are not
    // compared.
    void addInput_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("title");
        QTest::addRow("bare") << "YouTubeChat" << QString() << 0 << 1 << "YouTube Super Chats";
        QTest::addRow("chat of a video") << "Comments|Chat|Video=abcdefghijk" << QString() << 1 << 0 << "YouTube Live Chat";
        // The link has an equals sign of its own, so the option's name has to end at the first
        // one. A destination given along with a video is kept.
        QTest::addRow("live link, stream 3") << "comment|Video=https://www.youtube.com/live/abcdefghijk?si=x|Destination=3"
                                             << QString() << 0 << 3 << "YouTube Super Chats";
        QTest::addRow("no chat") << "Comments|Destination=0"
                                 << "Comments need Destination=1-5 or Video=<live URL or video id>." << 0 << 0 << "";
        // A description is stricter than findCardTemplate: an unknown id is refused with the list
        // of valid ones instead of being replaced by the first card.
        QTest::addRow("template in capitals")
            << "Comments|Template=VASK.COMMENT.CARD"
            << "Unknown card template: VASK.COMMENT.CARD (vask.comment.card, vask.comment.bar, vask.comment.bubble)." << 0
            << 0 << "";
        // One above the upper limit of 30.
        QTest::addRow("lines") << "Comments|Lines=31" << "Lines must be 1-30." << 0 << 0 << "";
        // A known option with a value it does not understand is reported whole, in the same words
        // as an unknown option.
        QTest::addRow("bad switch") << "Comments|Avatars=yes" << "Unknown comments option: Avatars=yes" << 0 << 0 << "";
        QTest::addRow("bad video") << "Comments|Video=abcdefghij" << "Video must be a YouTube live URL or an 11-character video id."
                                   << 0 << 0 << "";
    }
    void addInput()
    {
        QFETCH(QString, description);
        QFETCH(QString, error);
        testing::EngineRig rig;
        rig.addModule<comments::CommentsModule>();
        const FunctionResult result = rig.call(QStringLiteral("AddInput"), {}, description);
        if (!error.isEmpty()) {
            QVERIFY(!result.ok);
            QCOMPARE(result.message, error);
            // A refused description must not leave a half-made input behind.
            QCOMPARE(rig.engine->state().inputs.size(), 0);
            return;
        }
        QVERIFY2(result.ok, qPrintable(result.message));
        const InputItem &item = newestInput(*rig.engine);
        QCOMPARE(item.type, InputKind::Comments);
        QTEST(item.comments.mode, "mode");
        QTEST(item.comments.destination, "destination");
        QTEST(item.title, "title");
    }

    void videoIds_data()
    {
        // An id is exactly 11 characters out of letters, digits, hyphen and underscore. Blanks
        // around it, a missing scheme, further path parts and further query items are tolerated;
        // what does not fit gives an empty result.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("id");
        QTest::addRow("bare id") << " abcdefghijk " << "abcdefghijk";
        QTest::addRow("short link") << "https://youtu.be/abcdefghijk/more" << "abcdefghijk";
        QTest::addRow("watch") << "www.youtube.com/watch?v=abc_efgh-jk&t=3" << "abc_efgh-jk";
        QTest::addRow("shorts") << "https://m.youtube.com/shorts/abcdefghijk" << "abcdefghijk";
        QTest::addRow("embed") << "https://youtube.com/embed/abcdefghijk" << "abcdefghijk";
        QTest::addRow("v") << "https://youtube.com/v/abcdefghijk/x" << "abcdefghijk";
        QTest::addRow("ten characters") << "abcdefghij" << "";
        // The length is right at 11 characters, so this row fails on the dot alone.
        QTest::addRow("a dot") << "abcdefghi.k" << "";
        // The path and the id are well formed, so the host alone decides.
        QTest::addRow("other host") << "https://example.com/watch?v=abcdefghijk" << "";
    }
    void videoIds()
    {
        QFETCH(QString, link);
        QTEST(comments::videoIdFromLink(link), "id");
    }

    // Super chats fed by the chat go on the card one at a time, step back, leave, come again.
    void superChatsThroughTheFunctions()
    {
        testing::EngineRig rig;
        rig.addModule<comments::CommentsModule>();
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Comments")).ok);
        const QUuid key = newestInput(*rig.engine).key;
        const QString input = key.toString(QUuid::WithoutBraces);
        // Looks the input up afresh at each use, so the checks read the current record and hold no
        // reference across a change of the engine's state.
        const auto settings = [&]() -> const InputCommentSettings & { return rig.engine->findInput(key)->comments; };
        // Show brings back the last card and Next takes one from the queue; on a new input neither
        // has anything to work with, and the two refusals differ.
        QCOMPARE(rig.call(QStringLiteral("CommentShow"), input).message,
                 QStringLiteral("Nothing to show yet (CommentNext shows the first super chat)."));
        QCOMPARE(rig.call(QStringLiteral("CommentNext"), input).message, QStringLiteral("No super chat is waiting."));

        CommentMessage text = superChat(QStringLiteral("t"), 5);
        text.kind = 0; // plain chat is not queued in super chat mode
        QVERIFY(!comments::addComments(*rig.engine, key, {text}));
        // Made after the refused message, so it counts the signals of the next call alone.
        QSignalSpy changes(rig.engine.get(), &Engine::stateChanged);
        // The second "a" has an id that is already taken and is dropped: three messages in, two
        // pending, and one signal for the whole batch.
        QVERIFY(comments::addComments(*rig.engine, key, {superChat(QStringLiteral("b"), 20), superChat(QStringLiteral("a"), 10),
                                                        superChat(QStringLiteral("a"), 10)}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(settings().queue.pendingCount(), 2);
        const qint64 revision = settings().revision;

        // The clock is set before the call because the start of the phase is taken from it:
        // cardPhaseSince must come out as 1000.
        rig.clock->setNowMs(1000);
        QVERIFY(rig.call(QStringLiteral("CommentNext"), input).ok);
        QCOMPARE(settings().card.id, QStringLiteral("a")); // published first
        QCOMPARE(settings().cardPhase, 1);
        QCOMPARE(settings().cardPhaseSince, 1000);
        QVERIFY(settings().cardVisible);
        QVERIFY(settings().revision > revision);

        // "a" came on at 1000 and is at rest by now. Since it is still visible, the next card
        // replaces it: phase 3, with "a" kept as the outgoing card for its exit.
        rig.clock->setNowMs(3000);
        QVERIFY(rig.call(QStringLiteral("CommentNext"), input).ok);
        QCOMPARE(settings().card.id, QStringLiteral("b"));
        QCOMPARE(settings().outgoingCard.id, QStringLiteral("a"));
        QCOMPARE(settings().cardPhase, 3);
        // Steps back from "b" to "a". A second step back finds nothing before "a" and must say so.
        QVERIFY(rig.call(QStringLiteral("CommentPrevious"), input).ok);
        QCOMPARE(settings().card.id, QStringLiteral("a"));
        QCOMPARE(rig.call(QStringLiteral("CommentPrevious"), input).message,
                 QStringLiteral("There is no earlier super chat to show."));

        rig.clock->setNowMs(5000);
        // Hiding starts the exit but keeps the card in the record, which is what lets CommentShow
        // bring "a" back without being given an id.
        QVERIFY(rig.call(QStringLiteral("CommentHide"), input).ok);
        QCOMPARE(settings().cardPhase, 2);
        QVERIFY(!settings().cardVisible);
        const qint64 hidden = settings().revision;
        // Hiding a hidden card still answers ok, so pressing a button twice is not an error.
        QVERIFY(rig.call(QStringLiteral("CommentHide"), input).ok);
        QCOMPARE(settings().revision, hidden); // nothing changed, nothing announced
        QVERIFY(rig.call(QStringLiteral("CommentShow"), input).ok);
        QCOMPARE(settings().cardPhase, 1);
        QCOMPARE(settings().card.id, QStringLiteral("a"));

        // Two new messages wait, so that skipping has something to clear.
        QVERIFY(comments::addComments(*rig.engine, key, {superChat(QStringLiteral("c"), 30), superChat(QStringLiteral("d"), 40)}));
        QVERIFY(rig.call(QStringLiteral("CommentSkip"), input, QStringLiteral("all")).ok);
        // The refusal shows two things: the first call emptied the queue, and "All" is understood
        // in either case instead of being looked up as a message id.
        QCOMPARE(rig.call(QStringLiteral("CommentSkip"), input, QStringLiteral("All")).message,
                 QStringLiteral("No super chat is waiting."));
        QVERIFY(rig.call(QStringLiteral("CommentShow"), input, QStringLiteral("d")).ok); // a skipped one on request
        QCOMPARE(settings().card.id, QStringLiteral("d"));
        // Being shown on request replaces the skipped state, so the message now counts as shown.
        QCOMPARE(settings().queue.find(QStringLiteral("d"))->state, int(CommentShown));

        // Hiding the message that is on air also takes the card down. Unhiding it gives back the
        // message but not the card; the operator has to show it again.
        QVERIFY(rig.call(QStringLiteral("CommentHideMessage"), input, QStringLiteral("d")).ok);
        QVERIFY(!settings().cardVisible);
        QVERIFY(rig.call(QStringLiteral("CommentUnhideMessage"), input, QStringLiteral("d")).ok);
        QVERIFY(!settings().cardVisible);
        QCOMPARE(rig.call(QStringLiteral("CommentHideMessage"), input, QStringLiteral("zz")).message,
                 QStringLiteral("No message with id zz."));
    }

    void refusals()
    {
        testing::EngineRig rig;
        rig.addModule<comments::CommentsModule>();
        // Inputs are numbered from 1 in the order they are added: the blank one is 1 and the chat
        // one is 2.
        rig.addInput(QStringLiteral("Blank"), InputKind::Blank);
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Comments|Chat")).ok);
        QCOMPARE(rig.call(QStringLiteral("CommentNext"), QStringLiteral("1")).message,
                 QStringLiteral("Input 1 is not a comments input."));
        // Function names are matched without regard to case, and the message repeats the name as
        // it was typed.
        QCOMPARE(rig.call(QStringLiteral("commentnext"), QStringLiteral("2")).message,
                 QStringLiteral("Input 2 shows the live chat; commentnext is for super chat inputs."));
        // There is no input 99, yet the answer is about the value: the value is checked before the
        // input is looked up.
        QCOMPARE(rig.call(QStringLiteral("CommentFilter"), QStringLiteral("99"), QStringLiteral("Everything")).message,
                 QStringLiteral("Value must be All, Major or SuperChat."));
        // Blanks and case around the filter name do not matter; Major is stored as 1.
        QVERIFY(rig.call(QStringLiteral("CommentFilter"), QStringLiteral("2"), QStringLiteral(" major ")).ok);
        QCOMPARE(rig.engine->findInput(newestInput(*rig.engine).key)->comments.filter, 1);

        // A copy, not a reference: it is compared with the record after four refused changes, each
        // of which must leave it as it was.
        const InputCommentSettings before = newestInput(*rig.engine).comments;
        QCOMPARE(rig.call(QStringLiteral("SetCommentProperty"), QStringLiteral("2"), QStringLiteral("Lines,31")).message,
                 QStringLiteral("Lines must be 1-30."));
        // The pair comes with a comma but is reported with an equals sign, the same form that
        // AddInput uses for its options.
        QCOMPARE(rig.call(QStringLiteral("SetCommentProperty"), QStringLiteral("2"), QStringLiteral("Stickers,yes")).message,
                 QStringLiteral("Unknown comments option: Stickers=yes"));
        // This input has no video, so without a destination it would have no chat to read. The
        // value is judged together with the rest of the record.
        QCOMPARE(rig.call(QStringLiteral("SetCommentProperty"), QStringLiteral("2"), QStringLiteral("Destination,0")).message,
                 QStringLiteral("Comments need Destination=1-5 or Video=<live URL or video id>."));
        QCOMPARE(rig.call(QStringLiteral("SetCommentProperty"), QStringLiteral("2"), QStringLiteral("Width")).message,
                 QStringLiteral("Value must be \"<Property>,<value>\"."));
        QVERIFY(newestInput(*rig.engine).comments == before);

        // A blank after the comma is allowed.
        QVERIFY(rig.call(QStringLiteral("SetCommentProperty"), QStringLiteral("2"), QStringLiteral("Width, 800")).ok);
        QCOMPARE(newestInput(*rig.engine).comments.width, 800);
        // Changing the mode also renames the input, from the live chat title to the super chat
        // one.
        QVERIFY(rig.call(QStringLiteral("SetCommentProperty"), QStringLiteral("2"), QStringLiteral("Mode,SuperChat")).ok);
        QCOMPARE(newestInput(*rig.engine).title, QStringLiteral("YouTube Super Chats"));
    }

    // The entry points of the comment service, one case a row: what the step answers, whether it
    // announced the change once (stateChanged and commentsChanged), and the record afterwards.
    void entryPoints_data()
    {
        // prepare brings the input into its starting state and is not measured; step is the one
        // call under test. changed is both its expected answer and the number of announcements,
        // and check looks at the record at the end.
        QTest::addColumn<QString>("description");
        QTest::addColumn<EntryStep>("prepare");
        QTest::addColumn<EntryStep>("step");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<EntryCheck>("check");
        // Leaves the input connected to "chat1" with a channel title, the state that later steps
        // either repeat or change.
        const EntryStep connected = [](Engine &e, const QUuid &key) {
            return comments::setCommentStatus(e, key, CommentConnected, QStringLiteral("ok"), QStringLiteral("chat1"),
                                              QStringLiteral("Channel"));
        };
        // Leaves "a" on the card and "b" waiting. The lambda holds a copy of connected, because
        // the rows run after this function has returned and a reference would then be dangling.
        const EntryStep queuedAndOnAir = [connected](Engine &e, const QUuid &key) {
            connected(e, key);
            comments::addComments(e, key, {superChat(QStringLiteral("a"), 10), superChat(QStringLiteral("b"), 20)});
            return e.executeFunction(QStringLiteral("CommentNext"), key.toString(QUuid::WithoutBraces), {}, {}, {}, {}, 0).ok;
        };
        // Returns true because entryPoints requires prepare to succeed.
        const EntryStep nothing = [](Engine &, const QUuid &) { return true; };
        const EntryCheck noCheck = [](const InputCommentSettings &) {};

        // An empty channel title does not count as a change, so the repeated status is silent even
        // though the title was given the first time.
        QTest::addRow("same status again") << "Comments" << connected
                                           << EntryStep([](Engine &e, const QUuid &key) {
                                                  return comments::setCommentStatus(e, key, CommentConnected, QStringLiteral("ok"),
                                                                                    QStringLiteral("chat1"), QString());
                                              })
                                           << false << noCheck;
        // Another chat id means another broadcast, so the queue collected from the old one is
        // dropped. The card on air stays, so viewers see no sudden gap, and the empty title leaves
        // the known one in place.
        QTest::addRow("new live chat") << "Comments" << queuedAndOnAir
                                       << EntryStep([](Engine &e, const QUuid &key) {
                                              return comments::setCommentStatus(e, key, CommentConnected, QStringLiteral("ok"),
                                                                                QStringLiteral("chat2"), QString());
                                          })
                                       << true << EntryCheck([](const InputCommentSettings &s) {
                                              QVERIFY(s.queue.items().isEmpty());
                                              QCOMPARE(s.liveChatId, QStringLiteral("chat2"));
                                              QCOMPARE(s.channelTitle, QStringLiteral("Channel"));
                                              QCOMPARE(s.card.id, QStringLiteral("a"));
                                              QVERIFY(s.cardVisible);
                                          });
        // An error status comes without a chat id; the old id must survive it, so that the same
        // chat can be taken up again without losing the queue.
        QTest::addRow("quota") << "Comments" << connected
                               << EntryStep([](Engine &e, const QUuid &key) {
                                      return comments::setCommentStatus(e, key, CommentQuotaExceeded, QStringLiteral("wait"),
                                                                        QString(), QString());
                                  })
                               << true << EntryCheck([](const InputCommentSettings &s) {
                                      QCOMPARE(s.status, int(CommentQuotaExceeded));
                                      QCOMPARE(s.statusMessage, QStringLiteral("wait"));
                                      QCOMPARE(s.liveChatId, QStringLiteral("chat1"));
                                  });
        // Stickers are off unless asked for, so the message is dropped and nothing is announced.
        QTest::addRow("stickers not taken") << "Comments" << nothing
                                            << EntryStep([](Engine &e, const QUuid &key) {
                                                   CommentMessage sticker = superChat(QStringLiteral("s"), 1);
                                                   sticker.kind = comments::KindSuperSticker;
                                                   return comments::addComments(e, key, {sticker});
                                               })
                                            << false << noCheck;
        // Unlike a new chat id, a reset also takes the card off, at phase 0 and so without an exit
        // animation. The connection status is not part of it and stays.
        QTest::addRow("reset") << "Comments" << queuedAndOnAir
                               << EntryStep([](Engine &e, const QUuid &key) { return comments::resetComments(e, key); }) << true
                               << EntryCheck([](const InputCommentSettings &s) {
                                      QVERIFY(s.queue.items().isEmpty());
                                      QVERIFY(s.card.id.isEmpty() && !s.cardVisible && s.cardPhase == 0);
                                      QVERIFY(s.liveChatId.isEmpty() && s.channelTitle.isEmpty());
                                      QCOMPARE(s.status, int(CommentConnected));
                                  });
        // The stored queue belongs to "chat9" while the input is on "chat1", so it is refused;
        // otherwise messages of two broadcasts would mix.
        QTest::addRow("restore of another chat") << "Comments" << queuedAndOnAir
                                                 << EntryStep([](Engine &e, const QUuid &key) {
                                                        return comments::restoreCommentQueue(e, key, QStringLiteral("chat9"),
                                                                                             CommentQueue());
                                                    })
                                                 << false << noCheck;
        // The input already holds "a" and "b" when the stored queue with "b" and "z" comes in.
        // They are joined by id, which makes three messages: "b" takes over the stored skipped
        // state, and "z" is added as pending.
        QTest::addRow("restore keeps what arrived") << "Comments" << queuedAndOnAir
                                                    << EntryStep([](Engine &e, const QUuid &key) {
                                                           CommentQueue stored;
                                                           stored.merge({superChat(QStringLiteral("b"), 20),
                                                                         superChat(QStringLiteral("z"), 5)}, {});
                                                           stored.skip(QStringLiteral("b"));
                                                           // The queue goes through its JSON form on the way,
                                                           // so the row also covers writing and reading it.
                                                           return comments::restoreCommentQueue(e, key, QStringLiteral("chat1"),
                                                                                                CommentQueue::fromJson(stored.toJson(0, true)));
                                                       })
                                                    << true << EntryCheck([](const InputCommentSettings &s) {
                                                           QCOMPARE(s.queue.items().size(), 3);
                                                           QCOMPARE(s.queue.find(QStringLiteral("b"))->state, int(CommentSkipped));
                                                           QCOMPARE(s.queue.find(QStringLiteral("z"))->state, int(CommentPending));
                                                           QCOMPARE(s.queue.find(QStringLiteral("a"))->state, int(CommentPending));
                                                       });
        // A hundred days in milliseconds. It is 8,640,000,000, more than a 32-bit int can hold, so
        // the product has to start with a long long; the same goes for the 31 and 30 days below.
        const qint64 now = 100LL * 24 * 3600 * 1000;
        QTest::addRow("sweep") << "Comments|Chat"
                               << EntryStep([now](Engine &e, const QUuid &key) {
                                      // Published 31 days before now, one day beyond the limit of
                                      // 30 days that the step passes to sweepComments.
                                      CommentMessage old = superChat(QStringLiteral("old"), now - 31LL * 24 * 3600 * 1000);
                                      CommentMessage young = superChat(QStringLiteral("young"), now);
                                      old.kind = young.kind = comments::KindText;
                                      return comments::addComments(e, key, {old, young});
                                  })
                               << EntryStep([now](Engine &e, const QUuid &) {
                                      return comments::sweepComments(e, now - 30LL * 24 * 3600 * 1000) == 1;
                                  })
                               << true << EntryCheck([](const InputCommentSettings &s) {
                                      QCOMPARE(s.chat.size(), 1);
                                      QCOMPARE(s.chat.first().message.id, QStringLiteral("young"));
                                  });
        // The key belongs to no input. The call must answer false and leave the record of the
        // input that does exist alone.
        QTest::addRow("unknown input") << "Comments" << nothing
                                       << EntryStep([](Engine &e, const QUuid &) {
                                              return comments::resetComments(e, QUuid::createUuid());
                                          })
                                       << false << noCheck;
    }
    void entryPoints()
    {
        QFETCH(QString, description);
        QFETCH(EntryStep, prepare);
        QFETCH(EntryStep, step);
        QFETCH(bool, changed);
        QFETCH(EntryCheck, check);
        testing::EngineRig rig;
        rig.addModule<comments::CommentsModule>();
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, description).ok);
        const QUuid key = newestInput(*rig.engine).key;
        QVERIFY(prepare(*rig.engine, key));
        // The revision is read and both spies are made after prepare, so that its own changes are
        // not counted with those of the step.
        const qint64 revision = rig.engine->findInput(key)->comments.revision;
        QSignalSpy states(rig.engine.get(), &Engine::stateChanged);
        testing::ModuleChangeSpy announced(rig.engine.get(), comments::change::module, comments::change::commentsChanged);
        QCOMPARE(step(*rig.engine, key), changed);
        // One step makes one announcement on each of the two channels, however many fields it
        // changed; more would make listeners do their work twice.
        QCOMPARE(announced.count(), changed ? 1 : 0);
        QCOMPARE(states.size(), changed ? 1 : 0);
        // The first entry exists only if something was announced; the count above has already been
        // checked by then.
        if (changed)
            QCOMPARE(announced.at(0).input, key);
        const InputCommentSettings &after = rig.engine->findInput(key)->comments;
        QCOMPARE(after.revision, revision + (changed ? 1 : 0));
        // A failed check inside the lambda leaves the lambda alone and not this function, though
        // Qt Test still marks the row as failed. It therefore comes last.
        check(after);
    }

    // The chat feeds a Chat-mode input: each id once, the newest 200 kept.
    void chatFeed()
    {
        testing::EngineRig rig;
        rig.addModule<comments::CommentsModule>();
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Comments|Chat")).ok);
        const QUuid key = newestInput(*rig.engine).key;
        QList<CommentMessage> batch;
        // Five more than are kept: of m0 to m204 the oldest five fall out, which leaves m5 as the
        // first.
        for (int i = 0; i < 205; ++i) {
            CommentMessage m = superChat(QStringLiteral("m%1").arg(i), i);
            m.kind = 0;
            batch << m;
        }
        // m0 once more, at the end of the batch. If it were taken as new, it would be the last
        // entry and push m5 out.
        batch << batch.first();
        // The time of arrival comes from the clock and not from the message, whose own published
        // value is 204 for the last one.
        rig.clock->setNowMs(777);
        QVERIFY(comments::addComments(*rig.engine, key, batch));
        const QList<ChatEntry> &chat = rig.engine->findInput(key)->comments.chat;
        QCOMPARE(chat.size(), 200);
        QCOMPARE(chat.first().message.id, QStringLiteral("m5"));
        QCOMPARE(chat.last().message.id, QStringLiteral("m204"));
        QCOMPARE(chat.last().receivedAt, 777);
        // m204 is still in the list, so feeding it again changes nothing and answers false.
        QVERIFY(!comments::addComments(*rig.engine, key, {batch.at(204)}));
    }

    // End to end: a super chat fed to a Comments input and put on with CommentNext comes in on the
    // composed program picture over the camera, and leaves it again with CommentHide.
    void cardOnProgram()
    {
        // Declared first so that it is destroyed last, after the source and the compositor that
        // draw with it.
        InstalledCommentRenderer renderer;
        const QSize size(480, 270);
        MediaRig rig(size);
        rig.addModule<comments::CommentsModule>();
        const QUuid program = rig.addInput(QStringLiteral("Camera"), InputKind::Capture);
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Comments")).ok);
        const QUuid chat = newestInput(*rig.engine).key;
        const QString input = chat.toString(QUuid::WithoutBraces);
        // Runs once both inputs exist and before the camera is given its picture.
        rig.cache->syncInputs();
        // One flat colour for the camera: a pixel that is exactly this green has nothing of the
        // card on it.
        QImage green(size, QImage::Format_RGB32);
        green.fill(QColor(0, 160, 0));
        rig.cache->setImage(program, green);
        media::SourceSetup setup;
        setup.context = media::MediaContext{rig.engine.get(), rig.cache.get(), nullptr, size};
        std::unique_ptr<media::MediaSource> source(comments::createCommentSource(rig.item(chat), setup, nullptr));
        QVERIFY(source);
        SwitcherState &state = rig.engine->mutableState();
        // The camera is on program and the comments input lies over it in the first overlay at
        // full level. Set directly in the state, the overlay has no transition of its own, so
        // movement in the picture comes from the card.
        state.output = program;
        state.overlays[0].input = chat;
        state.overlays[0].state = 1;
        state.overlays[0].level = 1.0;
        CpuCompositor compositor(rig.cache.get(), size);
        // Produces one program frame at the given time and reads a pixel of it. The order matters:
        // set the clock, let the source draw for that time, let the cache take up the new picture,
        // then compose. Composing earlier would show the frame before.
        const auto programAt = [&](qint64 ms, QPoint at) {
            rig.clock->setNowMs(ms);
            // The cast is unchecked and relies on createCommentSource returning an ExtraSource.
            // The input is looked up again so that the source sees the latest record.
            static_cast<media::ExtraSource &>(*source).frameTick(*rig.engine->findInput(chat));
            rig.cache->update();
            compositor.render(rig.engine->programScene(), rig.engine->previewScene(), 1, 0);
            return compositor.cpuImage(false)->pixelColor(at);
        };
        // The card's white plate, canvas (850, 965), at a quarter of the canvas; and its accent bar.
        const QPoint onPlate(212, 241);
        // The quarter of canvas (150, 870), with the fractions cut off.
        const QPoint onAccent(37, 217);
        // Before a card is put on, the overlay must let the camera through unchanged.
        QCOMPARE(programAt(1000, onPlate), QColor(0, 160, 0));

        QVERIFY(comments::addComments(*rig.engine, chat, {superChat(QStringLiteral("s1"), 1)}));
        // Set before CommentNext, since the entrance is counted from the clock at that moment.
        rig.clock->setNowMs(10'000);
        QVERIFY(rig.call(QStringLiteral("CommentNext"), input).ok);
        QCOMPARE(programAt(10'000, onPlate), QColor(0, 160, 0)); // the entrance begins hidden
        // 150 ms in, the plate is still rising: white above its place, canvas (850, 900).
        const QColor rising = programAt(10'150, QPoint(212, 225));
        QVERIFY2(rising.red() > 200 && rising.green() > 200 && rising.blue() > 200, qPrintable(rising.name()));
        // 700 ms after the start, past the 560 ms entrance, so the plate is at rest and nearly
        // pure white.
        const QColor plate = programAt(10'700, onPlate);
        QVERIFY2(plate.red() > 240 && plate.green() > 240 && plate.blue() > 240, qPrintable(plate.name()));
        // The yellow of tier 4, (224, 176, 30), with some room for scaling and blending.
        const QColor accent = programAt(10'700, onAccent);
        QVERIFY2(qAbs(accent.red() - 224) <= 10 && qAbs(accent.green() - 176) <= 10 && qAbs(accent.blue() - 30) <= 10,
                 qPrintable(accent.name()));
        QCOMPARE(programAt(10'700, QPoint(400, 60)), QColor(0, 160, 0)); // away from the card

        rig.clock->setNowMs(20'000);
        QVERIFY(rig.call(QStringLiteral("CommentHide"), input).ok);
        // 300 ms after hiding, past the 240 ms exit. The comparison is exact, so a trace of the
        // card left over the camera would fail it.
        QCOMPARE(programAt(20'300, onPlate), QColor(0, 160, 0));
    }
};

VASK_TEST_CLASS(CommentInputTest)
#include "tst_commentinputs.moc"

// The guest row: picks the title's guest from the production's people list, steps through it,
// and turns the name typed into the title into a person of the list.
#include "ui/titleeditor/titleeditor.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "core/kinds/titleservices.h"
#include "ui/callenginefunction.h"
#include "ui/notavailable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace kelm::ui {
namespace {

// Compared with QString::size(), so a precomposed Hangul syllable counts as one and a character
// outside the basic plane as two.
constexpr int kMaxPersonNameLength = 10; // UTF-16 code units

// Refers into the engine's state and is not a copy, so the list can change with the next engine
// call.
const QList<news::PersonEntry> &peopleOf(const Engine &engine)
{
    return engine.state().newsGraphics.people;
}

// The (field name, person key) pairs the input's template lets a guest fill; empty without one.
QList<QPair<QString, QString>> guestPairs(const InputItem &item)
{
    // The reason for a failed lookup is dropped: callers treat a missing template like one without
    // guest fields.
    QString error;
    const titles::TemplatePtr found = titles::findTemplate(item, &error);
    return found ? titles::guestFields(*found) : QList<QPair<QString, QString>>();
}

// The first field whose name matches wins. A missing field and a blank one both give an empty
// text.
QString fieldTextIgnoringCase(const InputItem &item, const QString &name)
{
    for (const TitleField &f : item.titleFields) {
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return f.text.trimmed();
    }
    return QString();
}

} // namespace

// Builds the widgets once; refreshGuests fills them and decides whether the row shows. The box,
// the arrows and the add button all act through engine functions, and the editor is then reloaded
// from the result.
QWidget *TitleEditor::buildGuestRow()
{
    m_guestRow = new QWidget(this);
    m_guestRow->setObjectName(QStringLiteral("titleGuestRow"));
    auto *layout = new QHBoxLayout(m_guestRow);
    layout->setContentsMargins(0, 2, 0, 2);
    auto *label = new QLabel(tr("출연진"), m_guestRow);
    QFont bold = label->font();
    bold.setWeight(QFont::Bold);
    label->setFont(bold);
    layout->addWidget(label);

    m_guests = new QComboBox(m_guestRow);
    m_guests->setObjectName(QStringLiteral("titleGuests"));
    m_guests->setMinimumWidth(300);
    m_guests->setPlaceholderText(tr("출연자 고르기"));
    m_guests->setToolTip(tr("인물 목록의 출연자: 고르면 이름과 직함이 바로 바뀝니다 (송출 중이면 화면에서 그대로 바뀜)"));
    layout->addWidget(m_guests, 1);
    // activated comes from the user's choice and not from setCurrentIndex, so refreshes do not
    // select a guest. The index works as the value because refreshGuests adds the people in list
    // order; the check covers a list that has become shorter than the box.
    connect(m_guests, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < peopleOf(m_engine).size())
            runGuestFunction(QStringLiteral("TitleGuestSelect"), QString::number(i));
    });

    auto *previous = new QToolButton(m_guestRow);
    previous->setObjectName(QStringLiteral("titleGuestPrevious"));
    previous->setText(QStringLiteral("\u25C0"));
    previous->setMinimumSize(32, 28);
    previous->setToolTip(tr("이전 출연자"));
    connect(previous, &QToolButton::clicked, this, [this] { runGuestFunction(QStringLiteral("TitleGuestPrevious"), {}); });
    layout->addWidget(previous);
    auto *next = new QPushButton(tr("다음 ▶"), m_guestRow);
    next->setObjectName(QStringLiteral("titleGuestNext"));
    next->setMinimumHeight(28);
    next->setToolTip(tr("다음 출연자 (마지막 다음은 처음)"));
    connect(next, &QPushButton::clicked, this, [this] { runGuestFunction(QStringLiteral("TitleGuestNext"), {}); });
    layout->addWidget(next);
    // Kept so that refreshGuests can switch both off while the list is empty.
    m_guestNavigation = {previous, next};
    layout->addSpacing(8);

    auto *peopleList = new QPushButton(tr("인물 목록..."), m_guestRow);
    peopleList->setObjectName(QStringLiteral("titlePeopleList"));
    // The people list is edited in its own window, which this program does not have; people
    // come with the production, from the API (PersonAdd) or from "지금 이름 추가".
    markNotAvailable(peopleList, tr("인물 목록 창"));
    layout->addWidget(peopleList);
    auto *addName = new QPushButton(tr("지금 이름 추가"), m_guestRow);
    addName->setObjectName(QStringLiteral("titleGuestAdd"));
    addName->setToolTip(tr("지금 자막의 이름과 직함을 인물 목록에 출연자로 넣습니다"));
    connect(addName, &QPushButton::clicked, this, &TitleEditor::addGuestFromTitle);
    layout->addWidget(addName);
    // Shows the number of people, or the message of the last step that failed.
    m_note = new QLabel(m_guestRow);
    m_note->setObjectName(QStringLiteral("titleGuestNote"));
    m_note->setStyleSheet(QStringLiteral("color: #8d959e;"));
    layout->addWidget(m_note);
    return m_guestRow;
}

// Rebuilds the box from the people list and selects the input's guest. The row is hidden without
// an input or when its template has no guest fields, and the old entries then stay in the box
// unseen.
void TitleEditor::refreshGuests()
{
    const InputItem *item = input();
    const bool shown = item && !guestPairs(*item).isEmpty();
    m_guestRow->setVisible(shown);
    if (!shown)
        return;
    const QList<news::PersonEntry> &people = peopleOf(m_engine);
    // Clearing and filling move the current index several times; listeners should not see those
    // steps.
    const QSignalBlocker blocker(m_guests);
    m_guests->clear();
    for (const news::PersonEntry &person : people) {
        const QString display = person.displayText();
        // Both parts are put in by one arg call, so a "%2" inside a name is not taken for a
        // placeholder. The id goes along as item data, which findData searches below.
        m_guests->addItem(display.isEmpty() ? person.name : QStringLiteral("%1 · %2").arg(person.name, display),
                          person.id);
    }
    const bool any = !people.isEmpty();
    m_guests->setEnabled(any);
    for (QWidget *button : std::as_const(m_guestNavigation))
        button->setEnabled(any);
    // Index -1 shows the placeholder; findData also gives it for a guest who is no longer in the
    // list.
    m_guests->setCurrentIndex(item->guest.isEmpty() ? -1 : m_guests->findData(item->guest));
    m_note->setText(any ? tr("%1명").arg(people.size()) : tr("인물 목록이 비어 있습니다"));
}

// Catches up with a guest changed elsewhere without rebuilding the box, and returns early when the
// selection already matches.
void TitleEditor::followGuest()
{
    const InputItem *item = input();
    // isHidden tells whether refreshGuests hid the row itself; isVisible would also be false while
    // the window is not shown.
    if (!item || m_guestRow->isHidden())
        return;
    // With nothing selected currentData is invalid and reads as an empty string, which equals an
    // input without a guest.
    if (m_guests->currentData().toString() == item->guest)
        return;
    {
        const QSignalBlocker blocker(m_guests);
        m_guests->setCurrentIndex(item->guest.isEmpty() ? -1 : m_guests->findData(item->guest));
    }
    // While the operator types, the text being typed is left alone.
    if (!m_text->hasFocus())
        loadField();
}

// The refresh comes first because it writes the people count into the note; a failure message set
// earlier would be overwritten. The field is reloaded after success and failure alike.
void TitleEditor::showGuestResult(const FunctionResult &result)
{
    refreshGuests();
    if (!result.ok)
        m_note->setText(result.message);
    loadField();
}

void TitleEditor::runGuestFunction(const QString &function, const QString &value)
{
    showGuestResult(callEngineFunction(m_engine, function, m_key.toString(QUuid::WithoutBraces), value));
}

// Collects the guest fields' texts into a person, then selects the listed person who matches or
// adds a new one and selects that. The name checks come before any engine call, so a refused name
// changes nothing.
void TitleEditor::addGuestFromTitle()
{
    const InputItem *item = input();
    if (!item)
        return;
    const QList<QPair<QString, QString>> pairs = guestPairs(*item);
    if (pairs.isEmpty())
        return;
    QJsonObject person;
    QString name;
    // The name is held back for the checks below. A role becomes "display", with a fixed pattern
    // when it is blank; other keys go in when they have text, so a blank title leaves no "title"
    // entry.
    for (const auto &[fieldName, key] : pairs) {
        const QString value = fieldTextIgnoringCase(*item, fieldName);
        if (key == QLatin1String("name"))
            name = value;
        else if (key == QLatin1String("role"))
            person.insert(QStringLiteral("display"), value.isEmpty() ? QStringLiteral("{affiliation}{title}") : value);
        else if (!value.isEmpty())
            person.insert(key, value);
    }
    if (name.isEmpty()) {
        m_note->setText(tr("이름을 먼저 적어 주세요."));
        return;
    }
    if (name.size() > kMaxPersonNameLength) {
        m_note->setText(tr("인물 목록의 이름은 %1자까지입니다.").arg(kMaxPersonNameLength));
        return;
    }
    // The second line this person would show, compared with the listed people's own.
    news::PersonEntry candidate;
    // Used for the comparison and not sent: displayText works out the second line the same way for
    // this person and the listed ones.
    candidate.name = name;
    candidate.affiliation = person.value(QLatin1String("affiliation")).toString();
    candidate.title = person.value(QLatin1String("title")).toString();
    if (person.contains(QLatin1String("display")))
        candidate.display = person.value(QLatin1String("display")).toString();
    const QString display = candidate.displayText();
    for (const news::PersonEntry &known : peopleOf(m_engine)) {
        // Both must match, so the same name with another second line counts as a different person
        // and is added.
        if (known.name == name && known.displayText() == display) {
            runGuestFunction(QStringLiteral("TitleGuestSelect"), known.id);
            return;
        }
    }
    person.insert(QStringLiteral("name"), name);
    // The person goes out as compact JSON with an empty input key, as the list belongs to the
    // production and not to one title.
    const FunctionResult added = callEngineFunction(m_engine, QStringLiteral("PersonAdd"), QString(),
                                                    QString::fromUtf8(QJsonDocument(person).toJson(QJsonDocument::Compact)));
    // Nothing is selected after a failed add, and the editor's text stays as typed.
    if (!added.ok) {
        m_note->setText(added.message);
        return;
    }
    // After a successful add the message is passed on as the value that selects the new person.
    showGuestResult(callEngineFunction(m_engine, QStringLiteral("TitleGuestSelect"),
                                       m_key.toString(QUuid::WithoutBraces), added.message));
}

} // namespace kelm::ui

// The NDI / OMT form: the two source pages behind two choice buttons, the last one remembered;
// only the OMT page, under a note, when NDI is not available.
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputform.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kelm::ui {

// Each page is reached through a widget pointer and a few callbacks, and the form passes its own
// calls on to the current one. An empty callback gives an empty answer.
class NetworkSourceForm : public InputForm
{
    Q_OBJECT

public:
    explicit NetworkSourceForm(QWidget *parent) : InputForm(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 10, 10);
        const AddInputProviders &providers = addInputProviders();
        // The OMT page belongs to both layouts. Without a provider it stays an empty struct, and
        // pageWidget() puts a label in its place.
        m_omt = providers.omtPage ? providers.omtPage(this) : NetworkSourcePage{};
        if (ndiAvailable()) {
            auto *row = new QHBoxLayout;
            row->setContentsMargins(0, 0, 0, 0);
            m_choice = addChoiceButtons(row, {QStringLiteral("NDI®"), QStringLiteral("OMT")}, this);
            layout->addLayout(row);
            m_ndi = providers.ndiPage(this);
            m_stack = new QStackedWidget(this);
            // The order of adding gives NDI index 0 and OMT index 1. The button ids, setPage(),
            // currentPage() and the stored setting all rely on these numbers.
            m_stack->addWidget(pageWidget(m_ndi));
            m_stack->addWidget(pageWidget(m_omt));
            layout->addWidget(m_stack, 1);
            // idClicked comes from clicks and not from setChecked(), so setPage() can check a
            // button without coming back here.
            connect(m_choice, &QButtonGroup::idClicked, this, [this](int id) { showPage(id); });
            // A missing setting, or one that is not exactly "OMT", opens the NDI page.
            const bool omtFirst = QSettings().value(QStringLiteral("inputSelect/networkPage")).toString() == QLatin1String("OMT");
            // setPage() is used rather than showPage(), so opening the form does not write the
            // setting.
            setPage(omtFirst ? 1 : 0);
        } else {
            auto *note = new QLabel(tr("NDI 지원 없이 빌드됨: 이 목록에는 OMT 소스만 나옵니다."), this);
            note->setObjectName(QStringLiteral("ndiNotBuiltNote"));
            note->setWordWrap(true);
            layout->addWidget(note);
            layout->addWidget(pageWidget(m_omt), 1);
        }
        // The signals are connected by name because the struct holds the page as a general widget.
        // A renamed signal in a page would still compile and fail only when the program runs.
        for (const NetworkSourcePage *page : {&m_ndi, &m_omt}) {
            if (page->widget) {
                connect(page->widget, SIGNAL(changed()), this, SIGNAL(changed()));
                connect(page->widget, SIGNAL(activated()), this, SIGNAL(activated()));
            }
        }
    }

    QString description() const override
    {
        const NetworkSourcePage &page = currentPage();
        return page.description ? page.description() : QString();
    }

    QString refusalText() const override
    {
        const NetworkSourcePage &page = currentPage();
        return page.refusalText ? page.refusalText() : QString();
    }

    void preset(const QString &value) override
    {
        // "NDI|CAM 1" selects "CAM 1": the prefix is four characters long.
        if (m_ndi.widget && value.startsWith(QLatin1String("NDI|"), Qt::CaseInsensitive)) {
            setPage(0);
            if (m_ndi.selectSource)
                m_ndi.selectSource(value.mid(4));
            return;
        }
        // In the layout without NDI there is no stack to switch, and setPage() would use null
        // pointers.
        if (m_stack)
            setPage(1);
        if (m_omt.selectSource)
            m_omt.selectSource(value.startsWith(QLatin1String("OMT|")) ? value.mid(4) : value);
    }

    // Shows the page and remembers it as the one to open next time.
    void showPage(int index)
    {
        // Without a stack the view stays as it is, but the choice is still stored.
        if (m_stack)
            setPage(index);
        QSettings().setValue(QStringLiteral("inputSelect/networkPage"), index == 1 ? QStringLiteral("OMT") : QStringLiteral("NDI"));
    }

private:
    QWidget *pageWidget(const NetworkSourcePage &page)
    {
        // The substitute label is not written back to the struct, so page.widget stays null and
        // the signal loop passes over it.
        return page.widget ? page.widget : new QLabel(tr("이 프로그램에는 이 목록이 없습니다."), this);
    }

    // Without a stack the OMT page is the current one.
    const NetworkSourcePage &currentPage() const { return m_stack && m_stack->currentIndex() == 0 ? m_ndi : m_omt; }

    // Needs m_stack and m_choice, so it may be called only in the layout with both pages. The
    // description now comes from another page, hence the signal.
    void setPage(int index)
    {
        m_stack->setCurrentIndex(index);
        if (QAbstractButton *button = m_choice->button(index))
            button->setChecked(true);
        Q_EMIT changed();
    }

    NetworkSourcePage m_ndi;
    NetworkSourcePage m_omt;
    // This and m_choice stay null in the layout that has only the OMT page.
    QStackedWidget *m_stack = nullptr;
    QButtonGroup *m_choice = nullptr;
};

InputForm *createNetworkSourceForm(QWidget *parent)
{
    return new NetworkSourceForm(parent);
}

} // namespace kelm::ui

#include "networksourceform.moc"

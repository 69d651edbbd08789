// The virtual set form: the built-in sets as preview tiles; sources are assigned afterwards.
#include "news/virtualsets.h"
#include "ui/addinput/addinputforms.h"
#include "ui/addinput/inputform.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace kelm::ui {

// Each tile carries its set id in Qt::UserRole, which description() sends and preset() looks up.
// The tiles are all rendered in the constructor, so creating the form takes longer with every
// built-in set.
class VirtualSetForm : public InputForm
{
    Q_OBJECT

public:
    explicit VirtualSetForm(QWidget *parent) : InputForm(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(40, 6, 10, 10);
        auto *hint = new QLabel(tr("가상 세트를 고르세요. 진행자(크로마 키 카메라)와 화면 입력은 추가한 뒤 입력 우클릭 > 설정에서 "
                                   "정합니다."),
                                this);
        hint->setWordWrap(true);
        hint->setStyleSheet(QStringLiteral("background: #1f4e8c; color: white; padding: 6px;"));
        layout->addWidget(hint);
        m_sets = new QListWidget(this);
        m_sets->setObjectName(QStringLiteral("virtualSets"));
        m_sets->setViewMode(QListView::IconMode);
        m_sets->setIconSize(QSize(224, 126));
        m_sets->setGridSize(QSize(240, 156));
        m_sets->setResizeMode(QListView::Adjust);
        m_sets->setMovement(QListView::Static);
        for (const VirtualSet &set : builtInVirtualSets()) {
            // Rendered at twice the icon size in each direction, 448 x 252 for a 224 x 126 tile,
            // and scaled down by the icon.
            const QPixmap preview = QPixmap::fromImage(renderVirtualSet(set, QSize(448, 252), {}));
            auto *item = new QListWidgetItem(QIcon(preview), set.name, m_sets);
            item->setData(Qt::UserRole, set.id);
        }
        // No set is preselected, so description() stays empty until the user or preset() picks
        // one. This runs before the connection below and emits no changed().
        m_sets->setCurrentRow(-1);
        layout->addWidget(m_sets, 1);
        connect(m_sets, &QListWidget::currentRowChanged, this, &InputForm::changed);
        connect(m_sets, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT activated(); });
    }

    QString description() const override
    {
        // An empty result means no choice has been made; otherwise the text is "VirtualSet|"
        // followed by the id.
        const QList<QListWidgetItem *> selected = m_sets->selectedItems();
        return selected.isEmpty() ? QString() : QStringLiteral("VirtualSet|") + selected.constFirst()->data(Qt::UserRole).toString();
    }

    void preset(const QString &value) override
    {
        // Setting the current row also selects it and emits changed(). An unknown id leaves the
        // selection as it was.
        for (int i = 0; i < m_sets->count(); ++i) {
            if (m_sets->item(i)->data(Qt::UserRole).toString() == value)
                m_sets->setCurrentRow(i);
        }
    }

private:
    QListWidget *m_sets = nullptr;
};

InputForm *createVirtualSetForm(QWidget *parent)
{
    return new VirtualSetForm(parent);
}

} // namespace kelm::ui

#include "virtualsetform.moc"

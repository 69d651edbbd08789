// A read-only table of every input's triggers; a row leads to its input's triggers page
// through the process-wide open-input handler the main window installs. GUI thread.
#pragma once

#include <QDialog>
#include <QUuid>
#include <functional>

class QTableWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class TriggersManagerDialog : public QDialog
{
    Q_OBJECT

public:
    using OpenInputHandler = std::function<void(const QUuid &)>;

    explicit TriggersManagerDialog(Engine &engine, QWidget *parent = nullptr);
    ~TriggersManagerDialog() override;

    // Shows the manager of this parent window, made the first time, and raises it.
    static void showFor(Engine &engine, QWidget *parent);
    static void setOpenInputHandler(OpenInputHandler handler);
    static OpenInputHandler &openInputHandler();

    void refresh();
    // Calls the handler with the key of the current row's input; nothing without a row or handler.
    void openCurrentInput();

private:
    Engine &m_engine;
    QTableWidget *m_table = nullptr;
};

} // namespace kelm::ui

// "송출 로그": once a second, a status line for every stream in use and the log of one stream,
// with a button that opens the folder of the stream logs. Reads the output manager only.
// GUI thread.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace kelm::media {
class OutputManager;
}

namespace kelm::ui {

class StreamingStatusDialog : public QDialog
{
    Q_OBJECT

public:
    // outputManager outlives the dialog; stream is the slot 0-4 whose log is shown.
    StreamingStatusDialog(media::OutputManager *outputManager, int stream, QWidget *parent = nullptr);

    // A new non-modal window on stream slot, deleted when closed; several may be open.
    static StreamingStatusDialog *open(media::OutputManager *outputManager, int stream, QWidget *parent);

    void refresh();

private:
    media::OutputManager *m_outputManager;
    int m_stream;
    QLabel *m_status = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QTimer *m_timer = nullptr;
};

} // namespace kelm::ui

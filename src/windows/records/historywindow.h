#pragma once
// The history window: the list of history files with their dates, and the rows of the chosen
// file in a grid. A file that fails its check is listed as damaged, never shown in part and
// never written to. Modal; the chosen file and row are kept for the next opening in the run.
#include <QDialog>
#include <QImage>
#include <QList>

#include "records/history.h"

struct RecordsState;
struct SharedState;
class GifSign;
class PictureBox;
class QListWidget;
class QTableWidget;
class QTimer;
class TQorCardsButton;

// What the window keeps for the run; its owner hands it to every opening.
struct HistoryWindowState
{
    int HistorySelectedFile = 0; // file number shown; 0 none chosen yet, -1 no file listed
    int HistorySelectedRows = 0;
    int HistoryLastRow = 0; // the grid's current row
    bool FirstShow = false; // set by the opening command
};

class TFHistory : public QDialog
{
  public:
    static constexpr int ClientWidth = 770;
    static constexpr int ClientHeight = 530;
    static constexpr int Columns = 7;

    explicit TFHistory(SharedState& state, RecordsState& records, HistoryWindowState& kept,
                       QWidget* parent = nullptr);

    PictureBox* Image0 = nullptr;
    QWidget* Panel1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QTableWidget* SG = nullptr;
    GifSign* RxGIFAnimator1 = nullptr;
    TQorCardsButton* Button1 = nullptr;
    QTimer* Timer48 = nullptr;

    // The listed files, in the list's order.
    const QList<HistoryFileEntry>& files() const { return m_files; }
    void ListHistoryFiles();
    void ShowHistoryFile();
    void ListBox1Click(int item);
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

  private:
    void FormCreate();
    void FormShow();
    void applyLook();
    void drawHeader(int style);
    void fitColumns();
    void Timer48Timer();

    SharedState& m_state;
    RecordsState& m_records;
    HistoryWindowState& m_kept;
    QImage m_background, m_caption, m_iconStrip;
    QList<HistoryFileEntry> m_files;
    int m_iconFrame = 1;
};

// Sets the first-show flag, creates the window over `parent`, shows it modally and frees it.
void ShowHistory(QWidget* parent, SharedState& state, RecordsState& records, HistoryWindowState& kept);

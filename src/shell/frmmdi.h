#pragma once

#include <QMainWindow>
#include <QPointer>

class FrmResult;
class LinkLabel;
class Program;
class QMdiArea;
class QPushButton;

// The frame around a test's result: orange bands with the result's commands and the
// maker's offers, the menus, and the document area that holds the result window.
class FrmMDI : public QMainWindow
{
    Q_OBJECT
public:
    // Creates the frame hidden, with its result window in the document area.
    explicit FrmMDI(Program &program);
    ~FrmMDI() override;

    // The result window, created in the document area when absent.
    FrmResult *resultWindow();
    QMdiArea *documentArea() const { return m_documentArea; }

    // Shows the frame maximised and activates it, which brings the report to its top.
    void showFrame();
    // The start of a new test closes the frame without ending the program.
    void closeForStartAgain();

    // The layout rule, run on every resize: the result window fills the document
    // area's height and the buttons keep to the right edge.
    void ArrangeFrame();
    void ExitFrame();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBands();
    void buildButtons();
    void buildLinks();
    void buildMenus();
    void placeRestoredGeometry();

    void arrangeScrollBar();
    void arrangeResultHeight();
    void arrangeButtons();
    // The frame became the program's active window: the report goes back to its top.
    void activated();

    void saveResult();
    void showAbout();
    void startAgain();

    Program &m_program;
    QMdiArea *m_documentArea = nullptr;
    QWidget *m_picTop = nullptr;
    QWidget *m_picBottom = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdStart = nullptr;
    QPushButton *m_cmdDonate = nullptr;
    QPushButton *m_cmdExit = nullptr;
    LinkLabel *m_lblCobrand = nullptr;
    LinkLabel *m_lblFullBrand = nullptr;
    QAction *m_mnuExit = nullptr;
    QPointer<FrmResult> m_result;
    bool m_startingAgain = false;
};

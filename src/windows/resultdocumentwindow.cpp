// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/resultdocumentwindow.h"

#include "access/accessibility.h"
#include "access/keyboardaccess.h"
#include "design/designlayout.h"
#include "engine/appidentity.h"
#include "engine/resulttexts.h"
#include "output/printjob.h"
#include "output/resultfile.h"

#include "widgets/formstyle.h"
#include "widgets/linkhook.h"
#include "widgets/linklabel.h"
#include "widgets/menuentries.h"
#include "widgets/messagebox.h"
#include "widgets/offers.h"
#include "widgets/programicon.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "widgets/webpage.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>

#include <memory>

namespace {

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *push = new QPushButton(caption, parent);
    push->setObjectName(name);
    push->setAutoDefault(false);
    return push;
}

} // namespace

const Design::Window &ResultDocumentWindow::design()
{
    using Design::Edge;
    static const Design::Window window{
        {7725, 7635},
        {
            {"Label14", {1755, 0, 4200, 195}},
            {"Label3", {1867, 240, 3990, 195}},
            // The document scrolls its own text: on a short screen it is shortened, and what
            // stands below it comes up with its lower edge.
            {.name = "RTB",
             .twips = {30, 480, 7665, 6135},
             .anchors = Edge::Top | Edge::Bottom,
             .minimumHeight = 2000},
            {"cmdSave", {5400, 6660, 1125, 345}},
            {"cmdPrint", {6555, 6660, 1125, 345}},
            {"Label7", {30, 7000, 7665, 675}},
        },
        Design::Fit::Fixed};
    return window;
}

ResultDocumentWindow::ResultDocumentWindow(const ProgramState &state,
                                           const QString &personalityDescription, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSave"));
    // Only a close box: the window is modal and of fixed size, and minimised it would
    // leave the frame blocked behind nothing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(windowCaption());
    setWindowIcon(programIcon());
    setFont(FormStyle::font(8.25));
    FormStyle::paintBackground(this, FormStyle::Orange);

    const auto [boardLink, visitLink, offer] = buildLinks();
    buildDocumentBox();
    const auto [save, print] = buildButtons();
    // Placed before the document is written: its text is laid out once, at the box's width.
    new DesignLayout(this, design());
    // Reading order, from the links above the document to the offer below the buttons.
    KeyboardAccess::setTabOrder({boardLink, visitLink, m_rtb, save, print, offer});
    KeyboardAccess::pressButtonsOnEnter(this);
    buildPrintProgress();
    // Closing the window ends a print that runs.
    connect(this, &QDialog::finished, this, &ResultDocumentWindow::cancelPrint);

    m_rtb->setWebLinksActive(true);
    composeResultDocument(state, personalityDescription, *m_rtb);
    // The reader starts at "Personality Type:", in the document rather than on a link.
    m_rtb->setSelectionStart(0);
    m_rtb->setFocus();
}

std::array<QWidget *, 3> ResultDocumentWindow::buildLinks()
{
    return {LinkLabel::create(QStringLiteral("Label14"),
                              tr("The Most Popular Online Orvane Discussion Board"),
                              QStringLiteral("home-page"), this, {}),
            LinkLabel::create(QStringLiteral("Label3"),
                              tr("Click Here To Visit ") + makerSiteAddress() + tr(" Now"),
                              QStringLiteral("home-page"), this, {}),
            LinkLabel::create(QStringLiteral("Label7"), Offers::fullBrandCaption(),
                              QStringLiteral("fully-branded"), this,
                              {.colour = Qt::white, .bold = true})};
}

void ResultDocumentWindow::buildDocumentBox()
{
    m_rtb = new RichTextBox(this);
    m_rtb->setObjectName(QStringLiteral("RTB"));
    m_rtb->setFont(FormStyle::font(9.75));
    m_rtb->setAccessibleName(tr("Result document"));
    // The document's colours are the program's: white under any desktop theme.
    FormStyle::paintTextBox(m_rtb);
    // Tab goes on to the buttons; a tab typed into the document would be saved with it.
    m_rtb->setTabChangesFocus(true);
    KeyboardAccess::leaveTextBoxByKeys(m_rtb);
    // Moves over the document count too, not only drags.
    m_rtb->viewport()->setMouseTracking(true);
    m_rtb->viewport()->installEventFilter(this);
    connect(m_rtb, &QTextEdit::textChanged, this, &ResultDocumentWindow::guardClipboard);
}

std::array<QPushButton *, 2> ResultDocumentWindow::buildButtons()
{
    QPushButton *save = button(QStringLiteral("cmdSave"), tr("&Save"), this);
    connect(save, &QPushButton::clicked, this, &ResultDocumentWindow::saveResultDocument);
    QPushButton *print = button(QStringLiteral("cmdPrint"), tr("&Print"), this);
    m_printButton = print;
    connect(print, &QPushButton::clicked, this, &ResultDocumentWindow::printResultDocument);
    new QShortcut(MenuEntries::SaveKey, save, [save] { save->click(); });
    new QShortcut(MenuEntries::PrintKey, print, [print] { print->click(); });
    return {save, print};
}

bool ResultDocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        guardClipboard();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The document is meant to be saved or printed from here, not copied out of it: what
// was copied from it leaves the clipboard again. What the user copied anywhere else stays.
void ResultDocumentWindow::guardClipboard()
{
    if (m_rtb->clipboardHoldsOwnCopy())
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

void ResultDocumentWindow::saveResultDocument()
{
    const ResultFileChoice choice = chooseResultFile(this);
    const QString &path = choice.path;
    if (path.isEmpty())
        return;
    QString reason;
    if (!saveResultFile(*m_rtb->document(), m_rtb->font(), path,
                        resultFileFormat(path, choice.filterExtension), &reason))
        tellUser(tr("Your result was not saved to %1.\n\n%2").arg(path, reason));
}

void ResultDocumentWindow::setPdfPrintTarget(const QString &pdfFile)
{
    m_pdfPrintTarget = pdfFile;
}

void ResultDocumentWindow::setPrintLimits(std::chrono::milliseconds findPrinter,
                                          std::chrono::milliseconds noProgress)
{
    m_findPrinterLimit = findPrinter;
    m_noProgressLimit = noProgress;
}

bool ResultDocumentWindow::isPrinting() const
{
    return m_printJob && m_printJob->isRunning();
}

namespace {

// A print that ends within this time shows no progress at all.
constexpr std::chrono::milliseconds ProgressDelay{500};

} // namespace

// A small box over the lower part of the document, shown only while a print runs for
// longer than a moment: which page it is at, and Cancel (or Escape in the box).
void ResultDocumentWindow::buildPrintProgress()
{
    m_progressBox = new QFrame(this);
    // A screen reader reads it as it appears, while the focus stays where it was.
    Accessibility::readAsNotification(m_progressBox);
    m_progressBox->setObjectName(QStringLiteral("fraPrinting"));
    m_progressBox->setFrameShape(QFrame::StyledPanel);
    m_progressBox->setAutoFillBackground(true);
    m_progressBox->setAccessibleName(tr("Printing"));
    m_progressText = new QLabel(m_progressBox);
    m_progressText->setObjectName(QStringLiteral("lblPrinting"));
    m_progressText->setWordWrap(true);
    m_progressBar = new QProgressBar(m_progressBox);
    m_progressBar->setObjectName(QStringLiteral("barPrinting"));
    m_progressBar->setTextVisible(false);
    m_progressBar->setAccessibleName(tr("Pages printed"));
    auto *cancel = new QPushButton(tr("Cancel"), m_progressBox);
    cancel->setObjectName(QStringLiteral("cmdCancelPrint"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &ResultDocumentWindow::cancelPrint);
    auto *escape =
        new QShortcut(Qt::Key_Escape, m_progressBox, this, &ResultDocumentWindow::cancelPrint);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    auto *layout = new QGridLayout(m_progressBox);
    layout->addWidget(m_progressText, 0, 0, 1, 2);
    layout->addWidget(m_progressBar, 1, 0);
    layout->addWidget(cancel, 1, 1);
    layout->setColumnStretch(0, 1);
    m_progressBox->hide();
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(ProgressDelay);
    connect(&m_progressDelay, &QTimer::timeout, m_progressBox, [this] {
        m_progressBox->show();
        m_progressBox->raise();
    });
}

void ResultDocumentWindow::printResultDocument()
{
    // Print stays disabled while a job runs; a press from outside (an accessibility
    // client) does nothing either.
    if (m_printJob)
        return;
    m_rtb->setSelectionLength(0);
    // A copy: the user may go on reading, selecting and even typing in the box.
    std::unique_ptr<QTextDocument> copy(m_rtb->document()->clone());
    auto *job = new PrintJob(std::move(copy), this);
    job->setTitle(windowTitle());
    job->setPdfTarget(m_pdfPrintTarget);
    job->setLimits({.findPrinter = m_findPrinterLimit, .noProgress = m_noProgressLimit});
    connect(job, &PrintJob::progress, this, &ResultDocumentWindow::showPrintProgress);
    connect(job, &PrintJob::passwordNeeded, this, &ResultDocumentWindow::askPrintPassword);
    connect(job, &PrintJob::printed, this, &ResultDocumentWindow::endPrint);
    connect(job, &PrintJob::cancelled, this, &ResultDocumentWindow::endPrint);
    // The message first: Print stays disabled until the user has read it.
    connect(job, &PrintJob::failed, this, [this](const QString &message) {
        tellUser(message);
        endPrint();
    });
    m_printJob = job;
    m_printButton->setEnabled(false);
    showPrintProgress(0, 0);
    m_progressDelay.start();
    job->start();
}

void ResultDocumentWindow::showPrintProgress(int pagesDone, int pages)
{
    QString text;
    if (pages == 0)
        text = tr("Preparing the document for printing…");
    else if (pagesDone < pages)
        text = tr("Printing page %1 of %2…").arg(pagesDone + 1).arg(pages);
    else
        text = tr("Sending the document to the printer…");
    m_progressText->setText(text);
    m_progressBox->setAccessibleDescription(text);
    // Two thirds of the document's width, as high as the text needs (it may wrap in another
    // language), over the lower part of the document.
    m_progressBox->setFixedWidth(m_rtb->width() * 2 / 3);
    m_progressBox->adjustSize();
    const QRect document = m_rtb->geometry();
    m_progressBox->move(document.left() + (document.width() - m_progressBox->width()) / 2,
                        document.bottom() - m_progressBox->height() - document.height() / 10);
    m_progressBar->setRange(0, qMax(pages, 1));
    m_progressBar->setValue(pagesDone);
}

// The print system asks for a password: a dialog of the program asks the user, in a
// window-modal dialog that does not hold up this thread; the job waits for the answer.
void ResultDocumentWindow::askPrintPassword(const QString &server, const QString &user)
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("dlgPrintPassword"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(windowTitle());
    auto *question = new QLabel(tr("The printer on %1 asks for a password.").arg(server), dialog);
    question->setWordWrap(true);
    auto *name = new QLineEdit(user, dialog);
    name->setObjectName(QStringLiteral("txtUser"));
    auto *password = new QLineEdit(dialog);
    password->setObjectName(QStringLiteral("txtPassword"));
    password->setEchoMode(QLineEdit::Password);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto *form = new QFormLayout(dialog);
    form->addRow(question);
    form->addRow(tr("&User name:"), name);
    form->addRow(tr("&Password:"), password);
    form->addRow(buttons);
    QPointer<PrintJob> job = m_printJob;
    connect(dialog, &QDialog::finished, this, [job, name, password](int result) {
        if (!job)
            return;
        if (result == QDialog::Accepted)
            job->answerPassword(name->text(), password->text());
        else
            job->declinePassword();
    });
    // A job that ends meanwhile (cancelled, the window closed) takes its question along.
    connect(job, &QObject::destroyed, dialog, &QDialog::reject);
    connect(job, &PrintJob::cancelled, dialog, &QDialog::reject);
    (name->text().isEmpty() ? name : password)->setFocus();
    dialog->open();
}

void ResultDocumentWindow::cancelPrint()
{
    if (m_printJob)
        m_printJob->cancel();
}

void ResultDocumentWindow::endPrint()
{
    m_progressDelay.stop();
    m_progressBox->hide();
    if (m_printJob)
        m_printJob->deleteLater();
    m_printJob = nullptr;
    m_printButton->setEnabled(true);
    Q_EMIT printEnded();
}

void ResultDocumentWindow::tellUser(const QString &text)
{
    MessageBox::warning(this, text);
}

// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "windows/resultdocumentwindow.h"

#include "engine/appidentity.h"
#include "engine/resulttexts.h"
#include "engine/twips.h"
#include "output/printhandover.h"
#include "output/resultfile.h"
#include "widgets/formstyle.h"
#include "widgets/keyboardaccess.h"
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
#include <QEvent>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>

#include <utility>

namespace {

QPushButton *button(const QString &name, const QString &caption, const QRect &geometry,
                    QWidget *parent)
{
    auto *push = new QPushButton(caption, parent);
    push->setObjectName(name);
    push->setGeometry(geometry);
    push->setAutoDefault(false);
    return push;
}

} // namespace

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
    setFixedSize(Twips::size(7725, 7635));
    setFont(FormStyle::font(8.25));
    FormStyle::paintBackground(this, FormStyle::Orange);

    const auto [boardLink, visitLink, offer] = buildLinks();
    buildDocumentBox();
    const auto [save, print] = buildButtons();
    // Reading order, from the links above the document to the offer below the buttons.
    KeyboardAccess::setTabOrder({boardLink, visitLink, m_rtb, save, print, offer});
    KeyboardAccess::pressButtonsOnEnter(this);

    m_rtb->setWebLinksActive(true);
    composeResultDocument(state, personalityDescription, *m_rtb);
    // The reader starts at "Personality Type:", in the document rather than on a link.
    m_rtb->setSelectionStart(0);
    m_rtb->setFocus();
}

std::array<QWidget *, 3> ResultDocumentWindow::buildLinks()
{
    return {
        LinkLabel::create(QStringLiteral("Label14"),
                          tr("The Most Popular Online Orvane Discussion Board"),
                          QStringLiteral("home-page"), Twips::rect(1755, 0, 4200, 195), this, {}),
        LinkLabel::create(QStringLiteral("Label3"),
                          tr("Click Here To Visit ") + makerSiteAddress() + tr(" Now"),
                          QStringLiteral("home-page"), Twips::rect(1867, 240, 3990, 195), this, {}),
        LinkLabel::create(QStringLiteral("Label7"), Offers::fullBrandCaption(),
                          QStringLiteral("fully-branded"), Twips::rect(30, 7000, 7665, 675), this,
                          {.colour = Qt::white, .bold = true})};
}

void ResultDocumentWindow::buildDocumentBox()
{
    m_rtb = new RichTextBox(this);
    m_rtb->setObjectName(QStringLiteral("RTB"));
    m_rtb->setGeometry(Twips::rect(30, 480, 7665, 6135));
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
    QPushButton *save =
        button(QStringLiteral("cmdSave"), tr("&Save"), Twips::rect(5400, 6660, 1125, 345), this);
    connect(save, &QPushButton::clicked, this, &ResultDocumentWindow::saveResultDocument);
    QPushButton *print =
        button(QStringLiteral("cmdPrint"), tr("&Print"), Twips::rect(6555, 6660, 1125, 345), this);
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
    const QString path = chooseResultFile(this);
    if (path.isEmpty())
        return;
    QString reason;
    if (!saveRtfFile(*m_rtb->document(), m_rtb->font(), path, &reason))
        tellUser(tr("Your result was not saved to %1.\n\n%2").arg(path, reason));
}

namespace {

// How long Print waits for the print system to name the default printer.
constexpr std::chrono::seconds PrintSystemPatience{3};

} // namespace

void ResultDocumentWindow::printResultDocument()
{
    // The window takes no user input while it prints, but a button can still be pressed
    // from outside (an accessibility client): one print at a time.
    if (m_printing)
        return;
    {
        const QScopedValueRollback printing(m_printing, true);
        print();
    }
    if (const std::optional<int> result = std::exchange(m_closeAfterPrint, std::nullopt))
        done(*result);
}

void ResultDocumentWindow::print()
{
    m_rtb->setSelectionLength(0);
    const QString pdf = pdfPrintTarget();
    DefaultPrinter found;
    if (pdf.isEmpty())
        found = askForDefaultPrinter(PrintSystemPatience);
    else
        found.outcome = DefaultPrinter::Found;
    switch (found.outcome) {
    case DefaultPrinter::Found:
        break;
    case DefaultPrinter::NoPrinter:
        tellUser(tr("Your result was not printed: there is no printer set up on this "
                    "computer."));
        return;
    case DefaultPrinter::NotRunning:
        tellUser(tr("Your result was not printed: the print system of this computer does not "
                    "run (%1).")
                     .arg(found.detail));
        return;
    case DefaultPrinter::NoAnswer:
        tellUser(tr("Your result was not printed: the print system of this computer does not "
                    "answer."));
        return;
    }
    const QPrinterInfo &target = found.printer;
    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    if (!printer.isValid()) {
        tellUser(tr("Your result was not printed: the printer %1 cannot be used.")
                     .arg(target.printerName()));
        return;
    }
    const PrintedDocument printed = m_rtb->printAll(&printer);
    // Printed to a PDF file, the print thread asked the print system nothing: no refusal.
    const QString refusal =
        printed.failed ? tr("the print job could not be created") : printed.refusal;
    if (!refusal.isEmpty())
        tellUser(tr("Your result was not printed on %1.\n\n%2").arg(target.printerName(), refusal));
}

void ResultDocumentWindow::done(int result)
{
    // Closing now would delete the window, and the document box it prints from, under
    // the running print: the window closes when the print has ended.
    if (m_printing) {
        m_closeAfterPrint = result;
        return;
    }
    QDialog::done(result);
}

void ResultDocumentWindow::tellUser(const QString &text)
{
    MessageBox::warning(this, text);
}

// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "badinput.h"

#include "passes.h"
#include "scoredresult.h"
#include "timelimits.h"
#include "windowcheck.h"

#include "engine/programstate.h"
#include "programtest.h"
#include "textpoint.h"
#include "widgets/messagebox.h"
#include "widgets/programlook.h"
#include "widgets/resultfiledialog.h"
#include "widgets/richtextbox.h"
#include "windows/resultdocumentwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Catches every address the program hands to the desktop, of any scheme that a
// hostile text could carry, instead of letting the desktop open it.
class AnySchemeCatcher : public QObject
{
    Q_OBJECT
public:
    AnySchemeCatcher()
    {
        for (const QString &scheme : Schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~AnySchemeCatcher() override
    {
        for (const QString &scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }

private:
    inline static const QStringList Schemes{u"http"_s,     u"https"_s, u"file"_s, u"javascript"_s,
                                            u"data"_s,     u"smb"_s,   u"ftp"_s,  u"mailto"_s,
                                            u"vbscript"_s, u"c"_s};
};

} // namespace

// Hostile or huge text in the result document window's box, typed or pasted.
class TestBadDocument : public ProgramTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        ProgramTest::initTestCase();
        takeTestAnswering(m_state, {Answer::MayBe}, 8);
    }
    void init()
    {
        m_window = std::make_unique<ResultDocumentWindow>(m_state, u"A description."_s);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_box = m_window->findChild<RichTextBox *>(u"RTB"_s);
        QVERIFY(m_box);
    }
    void cleanup()
    {
        m_window.reset();
        ProgramTest::cleanup();
    }

    void typedNonWebLinks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("file url") << u"file:///etc/passwd"_s;
        QTest::newRow("file url naming a web host") << u"file://www.orvane.example/x.rtf"_s;
        QTest::newRow("javascript") << u"javascript:alert(document.cookie)"_s;
        QTest::newRow("javascript dressed as web")
            << u"javascript://www.orvane.example/%0Aalert(1)"_s;
        QTest::newRow("data") << u"data:text/html,<script>alert(1)</script>"_s;
        QTest::newRow("local path") << u"/etc/passwd"_s;
        QTest::newRow("home path") << u"~/secret/result.rtf"_s;
        QTest::newRow("windows path") << u"C:\\Windows\\notepad.exe"_s;
        QTest::newRow("network share") << u"\\\\server\\share\\setup.exe"_s;
    }

    // A "link" typed into the document is only text: nothing opens when it is
    // clicked, and it is saved as typed. A web address typed after it still opens.
    void typedNonWebLinks()
    {
        QFETCH(QString, typed);
        AnySchemeCatcher catcher;
        m_box->setFocus();
        QTest::keyClick(m_box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(m_box, Qt::Key_Return);
        QTest::keyClicks(m_box, typed + u' ');
        QTest::keyClick(m_box, Qt::Key_Return);
        const QString text = m_box->toPlainText();
        const int at = int(text.lastIndexOf(typed));
        QVERIFY(at >= 0);
        for (int offset : {1, int(typed.size()) / 2, int(typed.size()) - 2})
            QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {},
                              pointOfCharacter(m_box, at + offset));
        QCOMPARE(catcher.urls, QList<QUrl>());
        // The click still reaches the box: the caret stands in the typed text.
        QVERIFY(m_box->textCursor().position() >= at &&
                m_box->textCursor().position() <= at + typed.size());

        QTest::keyClick(m_box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(m_box, u"http://www.orvane.example/after"_s);
        QTest::mouseClick(
            m_box->viewport(), Qt::LeftButton, {},
            pointOfCharacter(m_box, int(m_box->toPlainText().lastIndexOf(u"orvane"_s))));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(u"http://www.orvane.example/after"_s)});

        QTemporaryDir folder;
        const QString path = folder.filePath(u"typed.rtf"_s);
        ScopedSaveFileChooser chooser([path](QWidget *) { return path; });
        QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdSave"_s), Qt::LeftButton);
        QCOMPARE(fileContents(path), m_box->toRtf());
        QString escaped = typed;
        escaped.replace(u"\\"_s, u"\\\\"_s);
        QVERIFY2(fileContents(path).contains(escaped.toLatin1()), qPrintable(escaped));
    }

    void bigPasteOfWords_data()
    {
        QTest::addColumn<bool>("inLines"); // else all on one line
        QTest::newRow("1 MB in short lines") << true;
        QTest::newRow("1 MB on one line") << false;
    }

    // A megabyte of words with web addresses and local ones among them, pasted: see pastes()
    // and movesAndSaveKeepUp(); an address inside the mass opens when clicked.
    void bigPasteOfWords()
    {
        QFETCH(bool, inLines);
        QString mass;
        const QString words = u"word www.inside.example file:///etc/passwd "_s;
        while (mass.size() < 1024 * 1024) {
            mass += words;
            if (inLines && mass.size() % 80 < words.size())
                mass += u'\n';
        }
        mass.truncate(1024 * 1024);
        AnySchemeCatcher catcher;
        QString text;
        QVERIFY(pastes(mass, u"passwd"_s, catcher, text));

        const int address = int(text.indexOf(u"inside"_s));
        QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, pointOfCharacter(m_box, address));
        QCOMPARE(catcher.urls,
                 QList<QUrl>({QUrl(PastedLink.toString()), QUrl(u"http://www.inside.example"_s)}));
        QVERIFY(movesAndSaveKeepUp(text));
    }

    // An address of 5000 characters, pasted: see pastes() and movesAndSaveKeepUp(); too
    // long to be a link, it opens nothing.
    void bigPasteOfALongLink()
    {
        AnySchemeCatcher catcher;
        QString text;
        QVERIFY(pastes(u"http://long.example/"_s + QString(5000 - 20, u'x'), u"long.example"_s,
                       catcher, text));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(PastedLink.toString())});
        QVERIFY(movesAndSaveKeepUp(text));
    }

private:
    // The address that starts every big paste.
    static constexpr QStringView PastedLink = u"http://www.pasted.example/start";

    // Pasted text of any size lands in the box up to the paste limit, the user being told
    // when the rest was left out, and leaves the clipboard as it was. The pasted text is
    // the address PastedLink, the mass, and an end mark; the rest of it beyond the limit
    // goes in as the program's own text, so that what follows runs on the whole. The
    // address at the start opens when clicked; a click on the plain part of the mass opens
    // nothing and takes the caret. Fills `text` with the whole text.
    [[nodiscard]] bool pastes(const QString &mass, const QString &plainPart,
                              const AnySchemeCatcher &catcher, QString &text)
    {
        return passes([&] {
            text = PastedLink.toString() + u' ' + mass + u" END-OF-PASTE"_s;
            MessageBox::ScriptedAnswers answers;
            m_box->setFocus();
            QTest::keyClick(m_box, Qt::Key_Home, Qt::ControlModifier);
            const int before = m_box->document()->characterCount();
            QGuiApplication::clipboard()->setText(text);
            QElapsedTimer pasting;
            pasting.start();
            QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
            qInfo("pasted %lld characters in %lld ms", qint64(text.size()), pasting.elapsed());
            const qsizetype kept = qMin(text.size(), qsizetype(RichTextBox::MaxPasteLength));
            QCOMPARE(m_box->document()->characterCount(), before + kept);
            // The message comes once the paste is complete.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(answers.texts(),
                     kept < text.size()
                         ? QStringList{u"The pasted text was too long and has been shortened."_s}
                         : QStringList{});
            // What was copied elsewhere stays on the clipboard.
            QCOMPARE(QGuiApplication::clipboard()->text(), text);
            QVERIFY(m_box->toPlainText().startsWith(text.left(kept)));
            m_box->insertText(text.mid(kept));
            QVERIFY(m_box->toPlainText().startsWith(text));

            QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, pointOfCharacter(m_box, 12));
            QCOMPARE(catcher.urls, QList<QUrl>{QUrl(PastedLink.toString())});
            const int plain = int(text.indexOf(plainPart, PastedLink.size())) + 2;
            QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {},
                              pointOfCharacter(m_box, plain));
            QCOMPARE(catcher.urls.size(), 1);
            QVERIFY(qAbs(m_box->textCursor().position() - plain) <= 1);
        });
    }

    // However big the text, moves over it pass quickly and it is saved whole.
    [[nodiscard]] bool movesAndSaveKeepUp(const QString &text)
    {
        return passes([&] {
            QElapsedTimer moving;
            moving.start();
            for (int step = 0; step < 20; ++step) {
                QMouseEvent move(QEvent::MouseMove, QPointF(5 + step * 10, 30), QPointF(),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(m_box->viewport(), &move);
            }
            qInfo("20 moves over it in %lld ms", moving.elapsed());
            // The pointer's paragraph is scanned for addresses once, not on every move: one
            // scan of a 1 MB line takes tens of milliseconds, twenty of them were sluggish.
            QVERIFY2(moving.elapsed() < TimeLimits::scaledMs(250),
                     "moving the mouse over the pasted text is sluggish");

            QTemporaryDir folder;
            const QString path = folder.filePath(u"big.rtf"_s);
            ScopedSaveFileChooser chooser([path](QWidget *) { return path; });
            QTest::mouseClick(m_window->findChild<QPushButton *>(u"cmdSave"_s), Qt::LeftButton);
            const QByteArray saved = fileContents(path);
            QVERIFY(saved == m_box->toRtf());
            QVERIFY(saved.size() > text.size());
            QVERIFY(saved.contains("END-OF-PASTE"));
        });
    }

    ProgramState m_state;
    std::unique_ptr<ResultDocumentWindow> m_window;
    RichTextBox *m_box = nullptr;
};

QTEST_MAIN(TestBadDocument)
#include "tst_baddocument.moc"

// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "access/keyboardlayouts.h"

#include "keyplace.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// XKB key codes of a PC keyboard, named by the letter the US layout types there.
enum KeyCode : quint32
{
    // The codes sit at the places the test rows name by their US letters, so one code stands for
    // the same physical key under every layout, e.g. KeyY is where the German layout types z.
    KeyY = 29,
    KeyA = 38,
    KeyD = 40,
    KeyH = 43,
    KeyL = 46,
    KeyV = 55,
    KeyComma = 59,
    // Used only to check that a digit key yields no letter; the members need not be in order of
    // value.
    Key1 = 10,
};

// A window with one letter key of each kind, worded in a language: a shortcut letter (as
// the wizard's answers), a button's access key, a menu's access key, and a text box.
struct LetterKeysWindow
{
    // Only the table row whose language equals the argument builds widgets; with no matching row
    // the window stays empty and button, box and menu stay null.
    explicit LetterKeysWindow(const QString &language)
    {
        // The ampersand marks each caption's access key letter, and answer is a bare letter used
        // as a shortcut with no modifier.
        const struct
        {
            const char16_t *language, *answer, *button, *menu;
        } texts[] = {
            {u"en", u"Y", u"&Next", u"&File"},
            {u"de", u"J", u"&Zurück", u"&Datei"},
            {u"ru", u"Д", u"&Далее", u"&Файл"},
            {u"ar", u"Y", u"&التالي", u"&ملف"},
        };
        for (const auto &text : texts) {
            // Comparing as a view avoids building a QString for every row.
            if (language != QStringView(text.language))
                continue;
            // The client widget holds the button above the text box so either one can take focus
            // in the test.
            auto *client = new QWidget(&window);
            auto *layout = new QVBoxLayout(client);
            button = new QPushButton(QString::fromUtf16(text.button), client);
            box = new QLineEdit(client);
            layout->addWidget(button);
            layout->addWidget(box);
            window.setCentralWidget(client);
            // The menu's access key is the marked letter of its title in the menu bar.
            menu = window.menuBar()->addMenu(QString::fromUtf16(text.menu));
            menu->addAction(u"Entry"_s);
            // Parented to the window, the shortcut has the default window context, so it fires
            // while any widget of this window has focus, unless the focused widget takes the key
            // itself.
            auto *shortcut = new QShortcut(QKeySequence(QString::fromUtf16(text.answer)), &window);
            // The lambdas keep this, so the struct must stay where it was built for as long as the
            // window lives.
            QObject::connect(shortcut, &QShortcut::activated, [this] { ++answered; });
            QObject::connect(button, &QPushButton::clicked, [this] { ++pressed; });
        }
    }

    // The main window owns every widget made above; the raw pointers below are only handles and
    // die with it.
    QMainWindow window;
    QPushButton *button = nullptr;
    QLineEdit *box = nullptr;
    QMenu *menu = nullptr;
    // Counters rather than flags, so the test can tell a key that acted twice from one that acted
    // once.
    int answered = 0;
    int pressed = 0;
};

} // namespace

class TestKeyboardLayouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test function, so every test below runs with it in effect.
    void initTestCase() { KeyboardLayouts::followKeyPlaces(); }
    // QLocale::setDefault is process-wide, so each row's locale is reset to C before the next row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void letterOn_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("letter"); // empty: none
        QTest::newRow("US, Y") << u"us"_s << quint32(KeyY) << u"y"_s;
        QTest::newRow("German, the US Y: Z") << u"de"_s << quint32(KeyY) << u"z"_s;
        QTest::newRow("French, the US A: Q") << u"fr"_s << quint32(KeyA) << u"q"_s;
        QTest::newRow("Russian, the US L: Д, lower case") << u"ru"_s << quint32(KeyL) << u"д"_s;
        QTest::newRow("Arabic, the US H: alef") << u"ara"_s << quint32(KeyH) << u"ا"_s;
        QTest::newRow("a digit is no letter") << u"us"_s << quint32(Key1) << QString();
        QTest::newRow("a comma is no letter") << u"us"_s << quint32(KeyComma) << QString();
        QTest::newRow("no such key") << u"us"_s << quint32(5000) << QString();
        QTest::newRow("no such layout") << u"no-such-layout"_s << quint32(KeyY) << QString();
    }
    void letterOn()
    {
        QFETCH(QString, layout);
        QFETCH(quint32, code);
        QFETCH(QString, letter);
        // Wrapping the result in a QString and removing null characters makes a null result
        // compare equal to the empty expected string, e.g. a comma key gives "" rather than a
        // one-character string holding a null.
        QCOMPARE(QString(KeyboardLayouts::letterOn(layout, code)).remove(QChar()), letter);
    }

    void lettersOfKeyPlace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<quint32>("code");
        QTest::addColumn<QString>("languageLayout");
        // Each letter is one character of the string, e.g. "y" is the single letter y.
        QTest::addColumn<QString>("letters"); // in the order tried
        // The Arabic layout types غ at the US Y place; in Arabic the fallback is the US letter
        // there, y.
        QTest::newRow("Arabic layout in Arabic: the Latin letter of the US layout")
            << u"غ"_s << quint32(KeyY) << u"ara"_s << u"y"_s;
        QTest::newRow("Latin layout in Arabic: the Arabic letter")
            << u"h"_s << quint32(KeyH) << u"ara"_s << u"ا"_s;
        QTest::newRow("Latin layout in Russian: the Cyrillic letter")
            << u"l"_s << quint32(KeyL) << u"ru"_s << u"д"_s;
        QTest::newRow("Russian layout in Russian: the Latin letter of the US layout")
            << u"д"_s << quint32(KeyL) << u"ru"_s << u"l"_s;
        QTest::newRow("Russian layout in English") << u"н"_s << quint32(KeyY) << u"us"_s << u"y"_s;
        // When typed letter and language share a script there is nothing to add, so the list is
        // empty.
        QTest::newRow("US layout in German: one script, nothing")
            << u"y"_s << quint32(KeyY) << u"de"_s << QString();
        QTest::newRow("German layout in English: one script, nothing")
            << u"z"_s << quint32(KeyY) << u"us"_s << QString();
        QTest::newRow("no letter typed") << u","_s << quint32(KeyComma) << u"ru"_s << QString();
        QTest::newRow("nothing typed") << QString() << quint32(KeyY) << u"ru"_s << QString();
        // An unknown language layout still leaves the US layout to consult, so the Cyrillic н at
        // the Y place yields y.
        QTest::newRow("a layout this machine lacks: the US one still")
            << u"н"_s << quint32(KeyY) << u"no-such-layout"_s << u"y"_s;
    }
    void lettersOfKeyPlace()
    {
        QFETCH(QString, typed);
        QFETCH(quint32, code);
        QFETCH(QString, languageLayout);
        QFETCH(QString, letters);
        // An empty typed string passes a null QChar, since front() must not be called on an empty
        // string.
        const QList<QChar> found = KeyboardLayouts::lettersOfKeyPlace(
            typed.isEmpty() ? QChar() : typed.front(), code, languageLayout);
        // The found characters are joined into one string so the comparison shows them in the
        // order tried.
        QCOMPARE(QString(found.constData(), found.size()), letters);
    }

    void layoutFor_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("layout");
        QTest::newRow("English") << u"C"_s << u"us"_s;
        QTest::newRow("Arabic") << u"ar_EG"_s << u"ara"_s;
        QTest::newRow("Brazilian Portuguese") << u"pt_BR"_s << u"br"_s;
        QTest::newRow("Portuguese") << u"pt_PT"_s << u"pt"_s;
        // Dutch expects the US layout, the same as the C locale.
        QTest::newRow("Dutch") << u"nl_NL"_s << u"us"_s;
        QTest::newRow("Simplified Chinese") << u"zh_CN"_s << u"cn"_s;
    }
    void layoutFor()
    {
        QFETCH(QString, locale);
        QFETCH(QString, layout);
        // The locale names use the underscore form QLocale parses, and C stands for the C locale.
        QCOMPARE(KeyboardLayouts::layoutFor(QLocale(locale)), layout);
    }

    // Each kind of letter key pressed at its place while a layout of another script is
    // active, and the cases where the rule must keep out of the way.
    void keysWorkAtTheirPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("active"); // the active layout
        QTest::addColumn<QString>("letter"); // the key carrying it on the language's layout
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("inTextBox"); // pressed in the text box, else on the button
        // "answer", "button", "menu", or what the text box holds with nothing else done.
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Russian answer letter, US layout")
            << u"ru"_s << u"us"_s << u"Д"_s << false << false << u"answer"_s;
        QTest::newRow("Russian answer letter, Russian layout")
            << u"ru"_s << u"ru"_s << u"Д"_s << false << false << u"answer"_s;
        QTest::newRow("Russian button access key, US layout")
            << u"ru"_s << u"us"_s << u"Д"_s << true << false << u"button"_s;
        QTest::newRow("Russian menu access key, US layout")
            << u"ru"_s << u"us"_s << u"Ф"_s << true << false << u"menu"_s;
        QTest::newRow("Russian, US layout, in the text box: the letter typed")
            << u"ru"_s << u"us"_s << u"Д"_s << false << true << u"l"_s;
        QTest::newRow("Arabic answer letter, Arabic layout")
            << u"ar"_s << u"ara"_s << u"Y"_s << false << false << u"answer"_s;
        QTest::newRow("Arabic button access key, US layout")
            << u"ar"_s << u"us"_s << u"ا"_s << true << false << u"button"_s;
        QTest::newRow("Arabic menu access key, US layout")
            << u"ar"_s << u"us"_s << u"م"_s << true << false << u"menu"_s;
        QTest::newRow("English answer letter, Russian layout")
            << u"en"_s << u"ru"_s << u"Y"_s << false << false << u"answer"_s;
        QTest::newRow("English, Russian layout, in the text box: the letter typed")
            << u"en"_s << u"ru"_s << u"Y"_s << false << true << u"н"_s;
        // The German Z is the US Y: a US layout types y there, in the same script.
        QTest::newRow("German access key Z, US layout: nothing")
            << u"de"_s << u"us"_s << u"Z"_s << true << false << QString();
    }
    void keysWorkAtTheirPlace()
    {
        QFETCH(QString, language);
        QFETCH(QString, active);
        QFETCH(QString, letter);
        QFETCH(bool, alt);
        QFETCH(bool, inTextBox);
        QFETCH(QString, outcome);

        // The default locale must be set before layoutFor(QLocale()) below, which reads it to find
        // the language's layout.
        QLocale::setDefault(QLocale(language));
        LetterKeysWindow fixture(language);
        fixture.window.show();
        // Key presses reach the widgets only once the window is active, so the test waits for that
        // first.
        QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
        // The cast gives both branches one type, as QLineEdit and QPushButton pointers have no
        // common type of their own.
        QWidget *focus = inTextBox ? static_cast<QWidget *>(fixture.box) : fixture.button;
        focus->setFocus();
        // Focus can change only after events are handled, so the comparison is retried until it
        // holds.
        QTRY_COMPARE(QApplication::focusWidget(), focus);

        // The key is found by the letter it carries on the language's own layout; when that layout
        // lacks the letter, as the Latin Y under Arabic, the US layout gives its place.
        const QString home = KeyboardLayouts::layoutFor(QLocale());
        quint32 code = KeyPlace::keyCodeOf(home, letter.front());
        if (code == 0)
            code = KeyPlace::keyCodeOf(u"us"_s, letter.front());
        // A code of zero means no layout carries the letter, and pressing it would test nothing.
        QVERIFY2(code != 0, "no key carries the letter");
        // The key is pressed under the active layout; a null result means that layout types
        // nothing there.
        const QChar typed = KeyPlace::press(code, active, alt ? Qt::AltModifier : Qt::NoModifier);
        QVERIFY(!typed.isNull());

        // A menu opens only after its events are handled, so its showing is retried, while for
        // other outcomes it must stay closed.
        if (outcome == u"menu")
            QTRY_VERIFY(fixture.menu->isVisible());
        else
            QVERIFY(!fixture.menu->isVisible());
        // Closing the menu leaves no popup open for the checks that follow.
        fixture.menu->close();
        // Only the answer outcome may fire the shortcut, and then exactly once.
        QCOMPARE(fixture.answered, outcome == u"answer" ? 1 : 0);
        // A button animates its press before it acts.
        if (outcome == u"button")
            QTRY_COMPARE(fixture.pressed, 1);
        else
            QVERIFY(!fixture.button->isDown() && fixture.pressed == 0);
        // In text-box rows the outcome is the letter typed, e.g. l for the Russian Д under the US
        // layout; elsewhere the box must stay empty.
        QCOMPARE(fixture.box->text(), inTextBox ? outcome : QString());
    }
};

// Runs every private slot, and each data row of those with a _data function.
QTEST_MAIN(TestKeyboardLayouts)
#include "tst_keyboardlayouts.moc"

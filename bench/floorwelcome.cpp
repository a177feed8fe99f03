// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

// The same-content floor of the start-up benchmark: the welcome window's content built
// the plainest way with stock Qt classes, without any of the program's code. The same
// captions with their fonts and colours, the group box, the buttons, the menu bar with
// its menus, the window icon and the window size; none of what the program does around
// them (settings, translations, the instance lock, accessibility, keyboard handling).
// What the program costs above this is its own.
//
// "--shot <file>" saves a picture of the window instead, to set it beside the program's.

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The program's geometry is designed in twips, 15 to the pixel, halves rounded up.
int px(int twips)
{
    // Rounds to the nearest pixel, halves away from zero, the same on both sides of zero: 7 twips
    // gives (7+7)/15 = 0, 8 gives 15/15 = 1, and -60 gives -((60+7)/15) = -4.
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

// Each of the four values is rounded on its own, so the right edge can land a pixel away from
// px(left + width).
QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// The families are tried in the order given, and the style hint lets font matching fall back to
// some sans-serif face when none of them is installed.
QFont formFont(qreal pointSize, bool bold = false)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// A palette colour in the Window role is painted only when the widget fills its own background;
// otherwise the parent's colour shows through.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

// A caption that opens a web page: an underlined, focusable, word-wrapped label.
QLabel *link(const QString &caption, const QRect &geometry, bool bold, Qt::Alignment alignment,
             QWidget *parent)
{
    // Plain text keeps the caption from being read as rich text, and strong focus lets Tab and a
    // click both reach the label.
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::StrongFocus);
    label->setGeometry(geometry);
    QFont font = formFont(8.25, bold);
    font.setUnderline(true);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    setColour(label, QPalette::WindowText, QColor(0, 0, 255));
    return label;
}

// Donate and Make Money Online sit on the bar itself rather than in a menu.
QMenuBar *menus(QWidget *window)
{
    auto *bar = new QMenuBar(window);
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    QAction *exit = file->addAction(QStringLiteral("&Exit"));
    exit->setShortcut(Qt::CTRL | Qt::Key_Q);
    // Of the menu entries, only Exit is connected; it closes the window, which ends exec() once no
    // other window is open.
    QObject::connect(exit, &QAction::triggered, window, &QWidget::close);
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Online Help"));
    help->addAction(QStringLiteral("&Visit Us Online"));
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Software"))->setShortcut(Qt::Key_F1);
    bar->addAction(QStringLiteral("&Donate"));
    bar->addAction(QStringLiteral("Make Money &Online"))->setEnabled(false);
    return bar;
}

QWidget *client(QWidget *window)
{
    auto *client = new QWidget(window);
    // 9315 x 4515 twips is 621 x 301 pixels, and the window's fixed size is derived from this.
    client->setFixedSize(px(9315), px(4515));
    setColour(client, QPalette::Window, QColor(255, 128, 0));

    link(QStringLiteral("The Most Popular Online Orvane Discussion Board. Best Resource For "
                        "Everything Orvane. Visit www.orvane.example Now"),
         rect(1890, 90, 5610, 435), false, Qt::AlignHCenter | Qt::AlignTop, client);

    auto *title = new QLabel(QStringLiteral("RO Dezizoviz Izuvaded"), client);
    title->setFont(formFont(14.25, true));
    title->setAlignment(Qt::AlignCenter);
    setColour(title, QPalette::WindowText, Qt::white);
    // The box is widened to the caption's size hint if that is wider and given its height, then
    // re-centred on the designed box. A caption wider than the 267 pixels of the design therefore
    // grows evenly on both sides.
    QRect titleGeometry = rect(2655, 540, 4005, 345);
    titleGeometry.setSize(QSize(std::max(titleGeometry.width(), title->sizeHint().width()),
                                title->sizeHint().height()));
    titleGeometry.moveCenter(rect(2655, 540, 4005, 345).center());
    title->setGeometry(titleGeometry);

    auto *group = new QGroupBox(client);
    group->setGeometry(rect(90, 1050, 9165, 1725));
    auto *description = new QLabel(
        QStringLiteral(
            "RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps "
            "people understand their personality type and analyze their nature. It generates "
            "your more dominant personality thus helping you in your dealings and profession. "
            "It helps people understand their relations with others thus developing much "
            "stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct "
            "personality types and shows how these types react and behave in happy and "
            "stressful situations. ") +
            QString(182, u' ') +
            QStringLiteral("There are 54 Questions which need to be answered to recognize your "
                           "personality type."),
        group);
    description->setGeometry(rect(60, 210, 9045, 1425));
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setWordWrap(true);
    setColour(description, QPalette::WindowText, Qt::white);

    auto *test = new QPushButton(QStringLiteral("Test Yourself Now"), client);
    test->setGeometry(rect(3510, 2970, 2205, 465));
    // Set before the window is shown, so this button holds the focus when the window first becomes
    // active.
    test->setFocus();

    auto *band = new QFrame(client);
    // At -60 twips (-4 px) with a width of 9375 twips (625 px), the band starts just left of the
    // client and ends exactly at its right edge.
    band->setGeometry(rect(-60, 3630, 9375, 1125));
    // The bold font passes to the children that set no font of their own, such as Donate; the
    // labels and Exit set theirs.
    band->setFont(formFont(8.25, true));
    setColour(band, QPalette::Window, QColor(0, 0, 255));
    const Qt::Alignment offer = Qt::AlignLeft | Qt::AlignTop;
    const QColor offerBackground = QApplication::palette().color(QPalette::Button);
    QLabel *fullBrand =
        link(QStringLiteral("Home Business Opportunity. Start your own Internet business and make "
                            "money online. Get this software fully branded for your website. "
                            "Click here for more details."),
             rect(60, 200, 6945, 615), true, offer, band);
    QLabel *cobrand = link(
        QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to "
                       "your site. Put your site's name &  link here. See \"Help\" for "
                       "details.    Click Here for more info on co-branding."),
        rect(60, 200, 6945, 615), true, offer, band);
    // Both labels fill their backgrounds, so the raised co-brand label hides the full-brand label
    // at the same geometry. The hidden label is also taken out of the Tab order.
    for (QLabel *label : {fullBrand, cobrand})
        setColour(label, QPalette::Window, offerBackground);
    fullBrand->setFocusPolicy(Qt::NoFocus);
    cobrand->raise();

    auto *donate = new QPushButton(QStringLiteral("Donate"), band);
    donate->setGeometry(rect(7020, 510, 1092, 312));
    auto *exit = new QPushButton(QStringLiteral("Exit"), band);
    exit->setGeometry(rect(8190, 510, 1092, 312));
    exit->setFont(formFont(8.25));
    QObject::connect(exit, &QPushButton::clicked, window, &QWidget::close);
    return client;
}

} // namespace

int main(int argc, char *argv[])
{
    // This attribute has to be set before QApplication exists. It keeps the menu bar inside the
    // window, so the bar counts in the size hint and appears in the --shot picture.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    // Registers the compiled-in resource so the ":/icons/..." paths below resolve, which is why it
    // comes before the icons are loaded.
    Q_INIT_RESOURCE(programicon);

    QWidget window;
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/rodezizoviz-%1.png").arg(size));
    window.setWindowIcon(icon);
    window.setWindowTitle(QStringLiteral("RO Dezizoviz Izuvaded v1.95"));
    // Set on the window, this font reaches every child that sets none itself, the menu bar
    // included.
    window.setFont(formFont(8.25));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menus(&window));
    layout->addWidget(client(&window));
    // The size hint is the client's fixed size plus the menu bar's height, because the layout has
    // no margins or spacing. Fixing it stops the user from resizing the window.
    window.setFixedSize(window.sizeHint());
    // The flags leave out the maximise button. They are set while the window is still hidden,
    // since setting them on a shown window would hide it.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    // There may be no primary screen; the window then keeps the position the platform gives it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                               screen->availableGeometry()));

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--shot")) {
        window.show();
        // One pass of event processing lays the window out and polishes it before the grab. The
        // event loop is never entered, and the exit code is 0 only when the picture was saved.
        QCoreApplication::processEvents();
        return window.grab().save(arguments.at(2)) ? 0 : 1;
    }
    window.show();
    return QApplication::exec();
}

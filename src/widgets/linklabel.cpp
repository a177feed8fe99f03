// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "widgets/linklabel.h"

#include "widgets/webpage.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// A link caption: the link role, its caption as name, and a press action that opens it.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<LinkLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Q_EMIT static_cast<LinkLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface *linkInterface(const QString &className, QObject *object)
{
    // Asked for with the class's own name only while that part of the object lives, never
    // during its destruction.
    if (className == QLatin1String("LinkLabel"))
        return new LinkAccessible(static_cast<LinkLabel *>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString &caption, QWidget *parent) : QLabel(parent)
{
    // Read as a link with a press action, not as a plain label. Qt keeps the first interface
    // made for a widget, so the factory is in place before the first link is built.
    static const bool readAsLink = [] {
        QAccessible::installFactory(linkInterface);
        return true;
    }();
    Q_UNUSED(readAsLink);
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setCaption(caption);
    setFocusPolicy(Qt::StrongFocus);
}

LinkLabel *LinkLabel::create(const QString &name, const QString &caption, const QString &pageKey,
                             QWidget *parent, const Look &look)
{
    auto *label = new LinkLabel(caption, parent);
    label->setObjectName(name);
    QFont font = FormStyle::font(8.25, look.bold);
    font.setUnderline(true);
    label->setFont(font);
    label->setAlignment(look.alignment);
    label->setWordWrap(true);
    FormStyle::setTextColour(label, look.colour);
    label->opensPage(pageKey);
    return label;
}

QString LinkLabel::displayText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" shows one "&"; a single "&" only marks the access key and is not shown.
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(caption.at(i));
    }
    return shown;
}

void LinkLabel::setCaption(const QString &caption)
{
    setText(displayText(caption));
    setAccessibleName(text());
}

void LinkLabel::opensPage(const QString &pageKey)
{
    connect(this, &LinkLabel::clicked, this, [pageKey] { openWebPage(pageKey); });
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // Holding the key down must not open one browser tab per repeat.
    if (!event->isAutoRepeat())
        Q_EMIT clicked();
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Labels draw no focus mark of their own; keyboard users need to see where Tab went.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

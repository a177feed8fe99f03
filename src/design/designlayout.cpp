// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "design/designlayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QWheelEvent>

#include <optional>

namespace {

// Fits inside a frame the window manager has not drawn yet: room for a title bar and
// borders, as the style draws them.
QMargins expectedFrame(const QWidget *window)
{
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    return QMargins(border, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border,
                    border, border);
}

const QScreen *screenOf(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

// The controls' contents as their widgets show them, measured in their fonts; a measure is
// kept until the layout is invalidated.
class DesignLayout::WidgetMeasures : public Design::Measures
{
public:
    explicit WidgetMeasures(const DesignLayout &layout) : m_layout(layout) {}

    QSize textSize(qsizetype control) const override
    {
        const QWidget *widget = m_layout.m_controls.value(control);
        return widget ? widget->sizeHint() : QSize();
    }

    int textHeight(qsizetype control, const QSize &size) const override
    {
        // Kept with the text and font it was measured for: a counter that changes its
        // number is measured again, the texts around it are not.
        const auto *label = qobject_cast<const QLabel *>(m_layout.m_controls.value(control));
        if (!label)
            return 0;
        Measured &measured = m_heights[control];
        if (measured.size == size && measured.text == label->text() &&
            measured.font == label->font() && measured.margins == label->contentsMargins())
            return measured.height;
        // The margins that keep a text clear of a control over its far end are this
        // layout's own, set after the texts are measured.
        const bool clears = m_layout.m_design.controls[control].clearOf != nullptr;
        measured = {size, label->text(), label->font(), label->contentsMargins(),
                    labelHeight(label, size, !clears)};
        return measured.height;
    }

    int captionShortfall(qsizetype control, const QSize &size) const override
    {
        auto *button = qobject_cast<QAbstractButton *>(m_layout.m_controls.value(control));
        return button ? Design::captionShortfall(button, size) : 0;
    }

    int share(qsizetype control) const override { return m_layout.m_shares.value(control, 100); }

    // Fonts may change by style or screen without a text changing.
    void forget() { m_heights.clear(); }

private:
    // The height a label's plain text needs at this size, wrapped where the label wraps, with
    // the label's frame and margins around it; 0 for any other widget.
    static int labelHeight(const QWidget *widget, const QSize &size, bool withMargins)
    {
        const auto *label = qobject_cast<const QLabel *>(widget);
        if (!label || label->text().isEmpty() || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return 0;
        const int margin = label->margin();
        const int indent = std::max(label->indent(), 0);
        const QRect room = QRect(QPoint(0, 0), size)
                               .marginsRemoved(withMargins ? label->contentsMargins() : QMargins())
                               .adjusted(margin + indent, margin, -margin - indent, -margin);
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const int text = label->fontMetrics().boundingRect(room, flags, label->text()).height();
        return text + size.height() - room.height();
    }

    const DesignLayout &m_layout;
    struct Measured
    {
        QSize size;
        QString text;
        QFont font;
        QMargins margins;
        int height = 0;
    };
    mutable QHash<qsizetype, Measured> m_heights;
};

namespace Design {

int captionShortfall(QAbstractButton *button, const QSize &size)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(QPoint(0, 0), size);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // An option's caption keeps as far from the end of its button, where the next option's
    // indicator may stand, as from its own indicator.
    int clearance = 0;
    if (qobject_cast<QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
        clearance =
            button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
    } else if (qobject_cast<QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
        clearance = button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const int needed =
        button->fontMetrics()
            .boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text())
            .width();
    return std::max(0, needed + clearance - room.width());
}

int titleRoom(const QWidget *window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int title = QFontMetrics(font).horizontalAdvance(window->windowTitle());
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QMargins frame = expectedFrame(window);
    const int screen = screenOf(window)->availableGeometry().width() - frame.left() - frame.right();
    return std::min(title + 4 * bar + frame.left() + frame.right(), screen);
}

} // namespace Design

DesignLayout::DesignLayout(QWidget *surface, const Design::Window &design, QWidget *menuBar)
    : QLayout(surface), m_design(design), m_measures(std::make_unique<WidgetMeasures>(*this))
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
    if (menuBar)
        setMenuBar(menuBar);
    m_shares.fill(100, design.controls.size());
    for (const Design::Control &control : design.controls) {
        auto *widget = surface->findChild<QWidget *>(QString::fromLatin1(control.name));
        Q_ASSERT_X(widget, "DesignLayout", control.name);
        m_controls.append(widget);
    }
    // A text changed inside a frame asks the frame for a new layout: it is this one.
    for (qsizetype index = 0; index < design.controls.size(); ++index) {
        if (const char *in = design.controls[index].in) {
            if (QWidget *container = control(in))
                container->installEventFilter(this);
        }
    }
    surface->installEventFilter(this);
    if (window() != surface)
        window()->installEventFilter(this);
    if (design.fit == Design::Fit::Fixed) {
        QLayout *outer = window() == surface ? this : window()->layout();
        if (outer)
            outer->setSizeConstraint(QLayout::SetFixedSize);
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && scrolling() && this->surface()->isAncestorOf(now))
            ensureVisible(now);
    });
    // A design inside a window not shown yet stands at its own size until its window places
    // it: what its controls hold (a long report) is laid out once, at their designed widths.
    if (design.fit == Design::Fit::Given && !surface->isVisible())
        surface->resize(sizeHint());
    activate();
    if (QLayout *outer = window()->layout(); outer && outer != this)
        outer->activate();
    openWindow();
}

DesignLayout::~DesignLayout() = default;

DesignLayout *DesignLayout::placing(const QWidget *widget)
{
    for (const QWidget *at = widget; at; at = at->parentWidget()) {
        if (auto *layout = qobject_cast<DesignLayout *>(at->layout()))
            return layout;
        if (auto *main = qobject_cast<const QMainWindow *>(at)) {
            if (main->centralWidget())
                if (auto *layout = qobject_cast<DesignLayout *>(main->centralWidget()->layout()))
                    return layout;
        }
    }
    return nullptr;
}

QWidget *DesignLayout::control(const char *name) const
{
    const qsizetype index = Design::indexOf(m_design, name);
    return index >= 0 ? m_controls.value(index) : nullptr;
}

void DesignLayout::setShare(QWidget *control, int percent)
{
    const qsizetype index = m_controls.indexOf(control);
    if (index < 0 || m_shares[index] == percent)
        return;
    m_shares[index] = percent;
    // Only the bars change: the texts, as measured, stay.
    if (!m_rect.isNull())
        placeIn(m_rect);
}

bool DesignLayout::scrolling() const
{
    return (m_horizontal && !m_horizontal->isHidden()) || (m_vertical && !m_vertical->isHidden());
}

QScrollBar *DesignLayout::scrollBar(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_horizontal.data() : m_vertical.data();
}

QWidget *DesignLayout::window() const
{
    return surface()->window();
}

QMargins DesignLayout::frameMargins() const
{
    const QWidget *top = window();
    const QRect frame = top->frameGeometry();
    const QRect client = top->geometry();
    if (top->isVisible() && frame != client)
        return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                        frame.right() - client.right(), frame.bottom() - client.bottom());
    return expectedFrame(top);
}

QSize DesignLayout::chrome() const
{
    // What the window shows around the surface: a menu bar above it.
    if (const QWidget *bar = menuBar())
        return QSize(0, bar->heightForWidth(bar->width()) > 0 ? bar->heightForWidth(bar->width())
                                                              : bar->sizeHint().height());
    if (const auto *main = qobject_cast<const QMainWindow *>(window())) {
        if (const QWidget *bar = main->menuWidget())
            return QSize(0, bar->sizeHint().height());
    }
    return QSize(0, 0);
}

QSize DesignLayout::screenRoom() const
{
    const QRect available = screenOf(window())->availableGeometry();
    const QMargins frame = frameMargins();
    m_frameUsed = frame;
    return available.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()) -
           chrome();
}

Design::Room DesignLayout::roomFor(const QSize &size) const
{
    Design::Room room;
    room.size = size;
    room.direction = surface()->layoutDirection();
    const QWidget *top = window();
    room.outerExtraWidth = top->frameGeometry().width() - size.width();
    return room;
}

const Design::Placement &DesignLayout::natural() const
{
    if (!m_natural)
        m_natural = Design::place(m_design, *m_measures, roomFor(QSize()));
    return *m_natural;
}

QSize DesignLayout::sizeHint() const
{
    const Design::Placement &design = natural();
    if (m_design.fit == Design::Fit::Given)
        return design.natural;
    // As large as the design, as far as the screen holds it; a scroll bar takes its room
    // beside the content it scrolls.
    const QSize room = screenRoom();
    QSize size = design.natural.boundedTo(room);
    const int bar = surface()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, surface());
    if (m_design.scrolls) {
        const bool across = design.minimum.width() > size.width();
        const bool down = design.minimum.height() > size.height() ||
                          (across && design.minimum.height() + bar > size.height());
        if (down)
            size.setWidth(std::min(design.natural.width() + bar, room.width()));
        if (across || (down && design.minimum.width() + bar > size.width()))
            size.setHeight(std::min(design.natural.height() + bar, room.height()));
    }
    return size;
}

QSize DesignLayout::minimumSize() const
{
    if (m_design.fit == Design::Fit::Fixed)
        return sizeHint();
    if (m_design.scrolls)
        return QSize(0, 0);
    return QSize(0, natural().minimum.height());
}

Qt::Orientations DesignLayout::expandingDirections() const
{
    return m_design.fit == Design::Fit::Given ? Qt::Horizontal | Qt::Vertical : Qt::Orientations();
}

void DesignLayout::addItem(QLayoutItem *item)
{
    // Controls are placed from the design, never as items.
    delete item;
}

void DesignLayout::invalidate()
{
    // Showing or hiding a covered control while placing asks for no new pass.
    if (m_placing)
        return;
    m_natural.reset();
    QLayout::invalidate();
}

void DesignLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    placeIn(rect);
}

void DesignLayout::placeIn(const QRect &rect)
{
    // A surface of no size shows nothing: its design keeps its last place.
    if (rect.isEmpty())
        return;
    // Showing a scroll bar may lay the surface out again from inside this pass: that pass
    // comes after this one.
    if (m_settingBars) {
        m_again = rect;
        return;
    }
    placeOnce(rect);
    while (!m_again.isNull()) {
        const QRect again = m_again;
        m_again = QRect();
        placeOnce(again);
    }
}

void DesignLayout::placeOnce(const QRect &rect)
{
    // The scroll bars' ranges change on the way: their values are applied once, at the end.
    const QScopedValueRollback<bool> placing(m_settingBars, true);
    m_rect = rect;
    m_viewport = rect;
    m_placement = Design::place(m_design, *m_measures, roomFor(rect.size()));
    if (m_design.scrolls) {
        // A scroll bar takes room from the other direction, which may need one then too.
        const int bar =
            surface()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, surface());
        bool across = false;
        bool down = false;
        for (int round = 0; round < 2; ++round) {
            across = m_placement.content.width() > m_viewport.width();
            down = m_placement.content.height() > m_viewport.height();
            QRect viewport = rect;
            if (down)
                viewport = QStyle::visualRect(surface()->layoutDirection(), rect,
                                              rect.adjusted(0, 0, -bar, 0));
            if (across)
                viewport.setHeight(viewport.height() - bar);
            if (viewport == m_viewport)
                break;
            m_viewport = viewport;
            m_placement = Design::place(m_design, *m_measures, roomFor(viewport.size()));
        }
        const auto setBar = [this, bar](QPointer<QScrollBar> &scrollBar,
                                        Qt::Orientation orientation, bool needed, int content,
                                        int shown, const QRect &place) {
            if (!needed) {
                if (scrollBar) {
                    scrollBar->hide();
                    scrollBar->setValue(0);
                }
                return;
            }
            if (!scrollBar)
                scrollBar = makeScrollBar(orientation);
            scrollBar->setRange(0, content - shown);
            scrollBar->setPageStep(shown);
            scrollBar->setSingleStep(std::max(1, shown / 20));
            scrollBar->setGeometry(place);
            scrollBar->show();
            scrollBar->raise();
            Q_UNUSED(bar);
        };
        setBar(m_horizontal, Qt::Horizontal, across, m_placement.content.width(),
               m_viewport.width(),
               QRect(m_viewport.left(), m_viewport.bottom() + 1, m_viewport.width(), bar));
        setBar(m_vertical, Qt::Vertical, down, m_placement.content.height(), m_viewport.height(),
               QStyle::visualRect(
                   surface()->layoutDirection(), rect,
                   QRect(rect.right() + 1 - bar, rect.top(), bar, m_viewport.height())));
    }
    apply();
}

QScrollBar *DesignLayout::makeScrollBar(Qt::Orientation orientation)
{
    auto *scrollBar = new QScrollBar(orientation, surface());
    scrollBar->setObjectName(orientation == Qt::Horizontal ? QStringLiteral("designScrollAcross")
                                                           : QStringLiteral("designScrollDown"));
    connect(scrollBar, &QScrollBar::valueChanged, this, [this] {
        if (!m_settingBars)
            apply();
    });
    return scrollBar;
}

QRect DesignLayout::contentRect() const
{
    const bool rightToLeft = surface()->layoutDirection() == Qt::RightToLeft;
    QPoint offset = m_viewport.topLeft();
    if (m_horizontal && !m_horizontal->isHidden()) {
        const int hiddenLeft =
            rightToLeft ? m_horizontal->maximum() - m_horizontal->value() : m_horizontal->value();
        offset.rx() -= hiddenLeft;
    }
    if (m_vertical && !m_vertical->isHidden())
        offset.ry() -= m_vertical->value();
    return QRect(offset, m_placement.content);
}

void DesignLayout::apply()
{
    const QPoint offset = contentRect().topLeft();

    m_placing = true;
    for (qsizetype index = 0; index < m_controls.size(); ++index) {
        QWidget *widget = m_controls[index];
        if (!widget)
            continue;
        const Design::Control &control = m_design.controls[index];
        const QRect rect =
            control.in ? m_placement.rects[index] : m_placement.rects[index].translated(offset);
        if (widget->geometry() != rect)
            widget->setGeometry(rect);
        if (control.clearOf && widget->contentsMargins() != m_placement.textMargins[index])
            widget->setContentsMargins(m_placement.textMargins[index]);
        if (!control.under)
            continue;
        if (!m_placement.shown[index] && !widget->isHidden()) {
            widget->hide();
            m_hiddenHere.insert(widget);
        } else if (m_placement.shown[index] && m_hiddenHere.remove(widget)) {
            widget->show();
        }
    }
    m_placing = false;
}

void DesignLayout::ensureVisible(const QWidget *widget)
{
    if (!scrolling() || !widget || !surface()->isAncestorOf(widget))
        return;
    const QRect place(widget->mapTo(surface(), QPoint(0, 0)), widget->size());
    const auto bring = [](QScrollBar *bar, int start, int end, int viewStart, int viewEnd,
                          bool reversed) {
        if (!bar || bar->isHidden())
            return;
        int shift = 0;
        if (start < viewStart)
            shift = start - viewStart;
        else if (end > viewEnd)
            shift = std::min(end - viewEnd, start - viewStart);
        bar->setValue(bar->value() + (reversed ? -shift : shift));
    };
    const bool rightToLeft = surface()->layoutDirection() == Qt::RightToLeft;
    bring(m_horizontal, place.left(), place.right() + 1, m_viewport.left(), m_viewport.right() + 1,
          rightToLeft);
    bring(m_vertical, place.top(), place.bottom() + 1, m_viewport.top(), m_viewport.bottom() + 1,
          false);
}

void DesignLayout::openWindow()
{
    QWidget *top = window();
    const QRect available = screenOf(top)->availableGeometry();
    switch (m_design.opening) {
    case Design::Opening::AsPlaced:
        break;
    case Design::Opening::Centred:
        // The geometry without the window manager's frame: the client area is what is centred.
        top->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, top->size(), available));
        break;
    case Design::Opening::DesignCentred: {
        // The design area centred; the menu bar goes above it.
        QRect placed =
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, natural().natural, available);
        placed.setTop(placed.top() - chrome().height());
        top->setGeometry(placed);
        break;
    }
    }
}

void DesignLayout::keepInsideScreen()
{
    QWidget *top = window();
    const QRect available = screenOf(top)->availableGeometry();
    const QMargins frame = frameMargins();
    QRect framed = top->geometry().marginsAdded(frame);
    if (available.contains(framed))
        return;
    framed.moveRight(std::min(framed.right(), available.right()));
    framed.moveBottom(std::min(framed.bottom(), available.bottom()));
    framed.moveLeft(std::max(framed.left(), available.left()));
    framed.moveTop(std::max(framed.top(), available.top()));
    top->setGeometry(QRect(framed.topLeft() + QPoint(frame.left(), frame.top()), top->size()));
}

bool DesignLayout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::LayoutRequest:
        // A text changed in a frame of the design.
        if (watched != surface())
            invalidate();
        break;
    case QEvent::LayoutDirectionChange:
    case QEvent::LanguageChange:
        if (watched == surface())
            invalidate();
        break;
    case QEvent::ScreenChangeInternal:
        m_measures->forget();
        invalidate();
        if (m_design.fit == Design::Fit::Fixed && window()->isVisible()) {
            activate();
            if (QLayout *outer = window()->layout(); outer && outer != this)
                outer->activate();
            keepInsideScreen();
        }
        break;
    case QEvent::Resize:
        // What keeps to the window's outer edge follows it, whatever its container does
        // (a main window too narrow to lay out its central widget at all).
        if (watched == window() && watched != surface() && !m_rect.isNull() &&
            std::any_of(m_design.controls.cbegin(), m_design.controls.cend(),
                        [](const Design::Control &control) { return control.outerEdge; }))
            placeIn(m_rect);
        [[fallthrough]];
    case QEvent::Move:
        // Once the window manager has framed the window, its frame is known: the window
        // fits the screen with that frame.
        if (watched == window() && m_design.fit == Design::Fit::Fixed && window()->isVisible()) {
            if (frameMargins() != m_frameUsed) {
                invalidate();
                activate();
                if (QLayout *outer = window()->layout(); outer && outer != this)
                    outer->activate();
            }
            keepInsideScreen();
        }
        break;
    case QEvent::Show:
        if (watched == window() && m_design.fit == Design::Fit::Fixed && !m_opened) {
            m_opened = true;
            keepInsideScreen();
        }
        break;
    case QEvent::Wheel:
        if (watched == surface() && m_vertical && !m_vertical->isHidden()) {
            QCoreApplication::sendEvent(m_vertical, event);
            return true;
        }
        break;
    default:
        break;
    }
    return QLayout::eventFilter(watched, event);
}

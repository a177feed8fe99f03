// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design.h"
#include "design/placement.h"

#include <QHash>
#include <QLayout>
#include <QPointer>
#include <QSet>

#include <memory>
#include <optional>

class QAbstractButton;
class QScrollBar;

namespace Design {

// How many pixels the button's caption lacks at this size in the part of the button the
// style keeps for it (0 when it fits); an option button's or check box's caption also keeps
// the style's spacing between indicator and caption free after it.
int captionShortfall(QAbstractButton *button, const QSize &size);

// How wide a window must be for a window manager's title bar to show its whole title: the
// title in a bold title font, with room for the window's icon and three buttons; no wider
// than its screen holds.
int titleRoom(const QWidget *window);

} // namespace Design

// Places a window's hand-placed controls from its design, in one pass, whenever the
// surface's size, its window's screen, the texts, fonts or the layout direction change
// (Design::place). The controls are the surface's descendants named in the design; the
// layout holds no items of its own. A fixed design gives its window the design's size, as
// far as the screen holds it (title bar included), and opens it where the design says;
// where the room is less than the content needs, the content scrolls as a whole and
// follows the focus.
class DesignLayout : public QLayout
{
    Q_OBJECT
public:
    // Installs the layout on the surface, with the menu bar above the design if one is given,
    // and lays it out at once.
    DesignLayout(QWidget *surface, const Design::Window &design, QWidget *menuBar = nullptr);
    ~DesignLayout() override;

    // The layout that places the widget's window's controls, if any.
    static DesignLayout *placing(const QWidget *widget);

    const Design::Window &design() const { return m_design; }
    // The widget of a control of the design.
    QWidget *control(const char *name) const;
    // What the last pass gave.
    const Design::Placement &placement() const { return m_placement; }

    // The percent of its designed height a Share-sized control shows.
    void setShare(QWidget *control, int percent);

    // Whether the content scrolls now, and the scroll bars that move it.
    bool scrolling() const;
    QScrollBar *scrollBar(Qt::Orientation orientation) const;
    // Scrolls the content, where it scrolls, so that the whole widget is in view.
    void ensureVisible(const QWidget *widget);
    // Where the whole content stands in the surface, scrolled as it is.
    QRect contentRect() const;

    // The room the window's screen gives the surface: the available area less the window's
    // frame and what the window adds around the surface.
    QSize screenRoom() const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;
    Qt::Orientations expandingDirections() const override;
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int) const override { return nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    int count() const override { return 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class WidgetMeasures;

    QWidget *surface() const { return parentWidget(); }
    QWidget *window() const;
    // The window frame's margins: the real ones once the window manager has framed it, else
    // what the style expects.
    QMargins frameMargins() const;
    QSize chrome() const;
    Design::Room roomFor(const QSize &size) const;
    const Design::Placement &natural() const;
    void placeIn(const QRect &rect);
    void placeOnce(const QRect &rect);
    void apply();
    QScrollBar *makeScrollBar(Qt::Orientation orientation);
    void openWindow();
    void keepInsideScreen();

    const Design::Window &m_design;
    QList<QPointer<QWidget>> m_controls;
    QList<int> m_shares;
    std::unique_ptr<WidgetMeasures> m_measures;
    mutable std::optional<Design::Placement> m_natural;
    Design::Placement m_placement;
    QRect m_rect;
    QRect m_again;
    QRect m_viewport;
    QPointer<QScrollBar> m_horizontal;
    QPointer<QScrollBar> m_vertical;
    QSet<QWidget *> m_hiddenHere;
    // The window frame the screen's room was measured with.
    mutable QMargins m_frameUsed;
    bool m_placing = false;
    bool m_settingBars = false;
    bool m_opened = false;
};

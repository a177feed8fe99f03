// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "design/placement.h"

#include "engine/twips.h"

#include <QMap>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace Design {

// Linear search by name with strcmp: a null name or a name no control carries gives -1, and with
// duplicate names the lowest index wins.
qsizetype indexOf(const Window &design, const char *name)
{
    if (!name)
        return -1;
    for (qsizetype index = 0; index < design.controls.size(); ++index) {
        if (std::strcmp(design.controls[index].name, name) == 0)
            return index;
    }
    return -1;
}

namespace {

// How many pixels the needed height exceeds the designed height, never negative: a control 20 high
// that needs 30 gives 10, one that needs 15 gives 0.
int extraHeight(const Grow &control)
{
    return std::max(0, control.neededHeight - control.rect.height());
}

// How far the control above pushes the one that starts lower down.
int push(const Grow &above, const QRect &lower)
{
    // Two cases. A control starting at or below the upper one's bottom is pushed by its whole
    // extra height. One starting inside its span is pushed only when the upper one is text and
    // overlaps it horizontally.
    const QRect &rect = above.rect;
    // The edge is exclusive here: top 10, height 20 gives 30, so a control with top 30 counts as
    // fully below.
    if (lower.top() >= rect.top() + rect.height())
        return extraHeight(above);
    const bool across = lower.left() <= rect.right() && rect.left() <= lower.right();
    // Inside the span, only the part of the text's needed bottom that passes the lower top pushes:
    // top 10, needed 30 and lower top 25 give 15.
    return above.text && across ? std::max(0, rect.top() + above.neededHeight - lower.top()) : 0;
}

bool stretchesVertically(const Control &control)
{
    return (control.anchors & Top) && (control.anchors & Bottom);
}

bool stretchesAcross(const Control &control)
{
    return (control.anchors & Left) && (control.anchors & Right);
}

bool followsRightEdge(const Control &control)
{
    return (control.anchors & Right) && !(control.anchors & Left);
}

// The design's controls as a tree: each one's container, and the children of each.
struct Tree
{
    // Parents are looked up by name through indexOf, so a control whose container name is null or
    // unknown hangs from the surface (-1).
    explicit Tree(const Window &design)
    {
        const qsizetype count = design.controls.size();
        container.fill(-1, count);
        holdsOthers.fill(false, count);
        // One slot more than there are controls: slot 0 holds the surface's children and slot i+1
        // those of control i, so -1 indexes without a special case.
        children.resize(count + 1);
        for (qsizetype index = 0; index < count; ++index) {
            container[index] = indexOf(design, design.controls[index].in);
            if (container[index] >= 0)
                holdsOthers[container[index]] = true;
            children[container[index] + 1].append(index);
        }
    }
    // The children of a control; of the surface for -1.
    const QList<qsizetype> &of(qsizetype parent) const { return children[parent + 1]; }
    // Counts ancestors by walking container links up to -1; a control directly on the surface has
    // depth 0.
    int depth(qsizetype index) const
    {
        int levels = 0;
        for (qsizetype at = container[index]; at >= 0; at = container[at])
            ++levels;
        return levels;
    }

    QList<qsizetype> container;
    QList<bool> holdsOthers;
    QList<QList<qsizetype>> children;
};

// Controls sized to their texts and rows widened to their captions, at the design's places.
QList<QRect> sizedToTexts(const Window &design, const Measures &measures)
{
    QList<QRect> rects;
    rects.reserve(design.controls.size());
    QMap<int, QList<qsizetype>> rows;
    for (qsizetype index = 0; index < design.controls.size(); ++index) {
        const Control &control = design.controls[index];
        // The designed position in twips converted to pixels; the Text and TextCentred branches
        // then replace only the size.
        QRect rect = Twips::rect(control.twips.x(), control.twips.y(), control.twips.width(),
                                 control.twips.height());
        if (control.sizing == Sizing::Text) {
            rect.setSize(measures.textSize(index));
        } else if (control.sizing == Sizing::TextCentred) {
            // Centred texts keep their designed centre and at least their designed width, but take
            // the text's height, so they can grow on both sides but never narrow.
            const QSize text = measures.textSize(index);
            const QPoint centre = rect.center();
            rect.setSize(QSize(std::max(rect.width(), text.width()), text.height()));
            rect.moveCenter(centre);
        }
        rects.append(rect);
        // Row 0 means no row; members of a row are gathered in index order, and the QMap visits
        // rows in ascending row number.
        if (control.row > 0)
            rows[control.row].append(index);
    }
    for (const QList<qsizetype> &row : std::as_const(rows)) {
        // The last member's right edge is the anchor: a row widens leftwards, each member keeping
        // its designed gap to the one before it.
        int right = rects[row.constLast()].right();
        for (qsizetype at = row.size() - 1; at >= 0; --at) {
            const QRect designed = rects[row[at]];
            // The gap is read before the left neighbour is changed, because the loop runs right to
            // left: buttons at 0..79 and 90..169 give 90 - 79 = 11.
            const int gap = at > 0 ? designed.left() - rects[row[at - 1]].right() : 0;
            QRect fitted = designed;
            // Continuing that example, a shortfall of 10 on the second button makes it 80..169;
            // right becomes 80 - 11 = 69, so the first ends at 69 and the 10 free pixels between
            // them remain.
            fitted.setWidth(designed.width() + measures.captionShortfall(row[at], designed.size()));
            fitted.moveRight(right);
            rects[row[at]] = fitted;
            right = fitted.left() - gap;
        }
    }
    return rects;
}

// Grows every container's controls to their texts, innermost containers first; the growth
// of the surface.
int growToTexts(const Window &design, const Tree &tree, const Measures &measures,
                QList<QRect> &rects)
{
    QList<qsizetype> containers;
    for (qsizetype index = 0; index < rects.size(); ++index) {
        if (tree.holdsOthers[index])
            containers.append(index);
    }
    // Deepest containers come first, so each container's growth is known before its parent lays
    // out. The stable sort keeps index order among equal depths.
    std::stable_sort(containers.begin(), containers.end(),
                     [&tree](qsizetype a, qsizetype b) { return tree.depth(a) > tree.depth(b); });
    // The surface goes last, since it holds every top-level control.
    containers.append(-1);
    QList<int> growth(rects.size(), 0);
    int surfaceGrowth = 0;
    for (const qsizetype container : std::as_const(containers)) {
        const QList<qsizetype> &children = tree.of(container);
        QList<Grow> controls;
        controls.reserve(children.size());
        for (const qsizetype child : children) {
            // A nested container is treated as a non-text block whose needed height is its
            // designed height plus the growth of its own content.
            if (tree.holdsOthers[child])
                controls.append({rects[child], rects[child].height() + growth[child], false});
            else
                // A text that ends where the control over its far end begins runs into
                // nothing there.
                controls.append({rects[child], measures.textHeight(child, rects[child].size()),
                                 !design.controls[child].clearOf});
        }
        // The children's rects are replaced with their shifted and grown rects, in the same order
        // as children.
        const Grown grown = grownToTexts(controls);
        for (qsizetype at = 0; at < children.size(); ++at)
            rects[children[at]] = grown.rects[at];
        if (container >= 0)
            growth[container] = grown.growth;
        else
            surfaceGrowth = grown.growth;
    }
    return surfaceGrowth;
}

// The columns that close up when the container narrows, and how far they may.
struct Columns
{
    // The columns end where what keeps to the right edge begins, less the designed gap: as
    // that moves in, the columns close up to end as far in.
    Columns(const Window &design, const QList<qsizetype> &children, const QList<QRect> &rects)
    {
        for (const qsizetype child : children) {
            const Control &control = design.controls[child];
            if (control.squeeze != Squeeze::None) {
                members.append(child);
                // The end is exclusive: the furthest right edge of any squeezable child, plus one.
                end = std::max(end, rects[child].right() + 1);
            }
        }
        QList<qsizetype> placed;
        for (const qsizetype member : std::as_const(members)) {
            if (design.controls[member].squeeze == Squeeze::Place)
                placed.append(member);
        }
        // Columns one beside the other keep clear of each other.
        for (const qsizetype first : std::as_const(placed)) {
            // Each ordered pair of Place columns that overlap vertically is checked, with b
            // starting further right than a.
            for (const qsizetype second : std::as_const(placed)) {
                const QRect &a = rects[first];
                const QRect &b = rects[second];
                const bool level = a.top() <= b.bottom() && b.top() <= a.bottom();
                // For the left edges scaled by k, a must end at least a pixel before b: k >=
                // (a.width + 1) / (b.left - a.left). For example, a at 0 with width 100 and b at
                // 200 give 0.505.
                if (first != second && level && b.left() > a.left())
                    least = std::max(least, double(a.width() + 1) / (b.left() - a.left()));
            }
        }
    }

    // The factor that ends the columns as far left as the narrowing asks.
    double factor(const Window &design, const QList<QRect> &rects, int narrowing) const
    {
        double k = 1.0;
        // The narrowing is negative here, so the target is the new end: an end of 300 narrowed by
        // 60 gives 240.
        const int target = end + narrowing;
        for (const qsizetype member : members) {
            const QRect &rect = rects[member];
            // Place members move but keep their width, so left*k + width must fit the target. For
            // example, left 200 and width 100 against 240 give 0.7. Other members scale both
            // edges, so right+1 times k must fit.
            if (design.controls[member].squeeze == Squeeze::Place && rect.left() > 0)
                k = std::min(k, double(target - rect.width()) / rect.left());
            else if (rect.right() + 1 > 0)
                k = std::min(k, double(target) / (rect.right() + 1));
        }
        // Never below least: a factor of 0.7 stands against 0.505, but no narrowing can push the
        // columns into each other.
        return std::max(k, least);
    }

    // The narrowing at which the columns reach their least factor.
    int floor(const Window &design, const QList<QRect> &rects) const
    {
        // Starts at -end, which is the narrowing that would end everything at 0, and is raised by
        // the widest reach at the least factor.
        int narrowing = -end;
        for (const qsizetype member : members) {
            const QRect &rect = rects[member];
            const double reach = design.controls[member].squeeze == Squeeze::Place
                                     ? rect.left() * least + rect.width()
                                     : (rect.right() + 1) * least;
            // Continuing that example at 0.505: the member at 200 reaches 101 + 100 = 201, so the
            // narrowing is at most 201 - 300 = -99.
            narrowing = std::max(narrowing, int(std::ceil(reach)) - end);
        }
        // Capped at 0, so the minimum width never exceeds the natural width.
        return std::min(narrowing, 0);
    }

    QList<qsizetype> members;
    int end = 0;
    double least = 0.0;
};

QRect closedUp(const QRect &rect, Squeeze squeeze, double k)
{
    // Place keeps the width and only moves the left edge. Other squeezes scale both edges and
    // round each once, so neighbours that touched before still touch after rounding.
    const int left = qRound(rect.left() * k);
    if (squeeze == Squeeze::Place)
        return QRect(left, rect.top(), rect.width(), rect.height());
    return QRect(left, rect.top(), qRound((rect.right() + 1) * k) - left, rect.height());
}

// Fits the container's children into its size, then their own children into theirs.
void fitIn(const Window &design, const Tree &tree, const Room &room, qsizetype container,
           const QSize &natural, const QSize &size, QList<QRect> &rects, const QList<QRect> &grown)
{
    const QList<qsizetype> &children = tree.of(container);
    // The difference is negative when the container is narrower than its grown content and
    // positive when it is wider. Only the negative case closes up columns.
    const int narrowing = size.width() - natural.width();
    const Columns columns(design, children, grown);
    const double k = narrowing < 0 && !columns.members.isEmpty()
                         ? columns.factor(design, grown, narrowing)
                         : 1.0;
    for (const qsizetype child : children) {
        const Control &control = design.controls[child];
        QRect &rect = rects[child];
        // The cases are exclusive and stretching across wins. A control tied to the right edge
        // also takes the room's outer extra width when it sits on the outer edge.
        if (stretchesAcross(control))
            rect.setWidth(std::max(0, rect.width() + narrowing));
        else if (followsRightEdge(control))
            rect.translate(narrowing + (control.outerEdge ? room.outerExtraWidth : 0), 0);
        else if (control.squeeze != Squeeze::None && k < 1.0)
            rect = closedUp(rect, control.squeeze, k);
    }

    // Top to bottom: each stretching control takes what the height lacks or has to spare,
    // and what stands below it moves with its lower edge; what lies under it stays.
    QList<qsizetype> byTop = children;
    std::stable_sort(byTop.begin(), byTop.end(), [&rects](qsizetype a, qsizetype b) {
        return rects[a].top() < rects[b].top();
    });
    // The spare is the height to hand out: negative when the container is shorter than its natural
    // height.
    int spare = size.height() - natural.height();
    for (const qsizetype stretcher : std::as_const(byTop)) {
        const Control &control = design.controls[stretcher];
        if (!stretchesVertically(control))
            continue;
        QRect &rect = rects[stretcher];
        const int bottom = rect.top() + rect.height();
        // With a bottom gap, the control reaches down to the container's height less that gap.
        // Without one, it takes whatever spare is still unclaimed.
        const int wanted = control.bottomGap >= 0
                               ? size.height() - rect.top() - Twips::toPixels(control.bottomGap)
                               : rect.height() + spare;
        // The stretcher never falls below its minimum height. The part of the spare it cannot
        // absorb stays in the spare for the next stretcher: a spare of -40 on a 100-high box with
        // a minimum of 80 leaves -20.
        const int height = std::max({wanted, Twips::toPixels(control.minimumHeight), 0});
        const int moved = height - rect.height();
        if (control.bottomGap < 0)
            spare -= moved;
        rect.setHeight(height);
        if (moved == 0)
            continue;
        // Controls starting at or below the old bottom move by the change, except the stretcher
        // itself and controls that name it as the one they lie under.
        for (const qsizetype other : children) {
            const char *under = design.controls[other].under;
            const bool lying = under && qstrcmp(under, control.name) == 0;
            if (other != stretcher && !lying && rects[other].top() >= bottom)
                rects[other].translate(0, moved);
        }
    }

    // Containers are fitted only after their own rect is settled, with their grown size as
    // natural, so growth inside them is measured against that size.
    for (const qsizetype child : children) {
        if (tree.holdsOthers[child])
            fitIn(design, tree, room, child, grown[child].size(), rects[child].size(), rects,
                  grown);
    }
}

// The lowest edge the surface's controls reach, what a box keeps below it included.
int lowestEdge(const Window &design, const Tree &tree, const QList<QRect> &rects)
{
    // Returns an exclusive bottom edge of the top-level controls; 0 when there are none.
    int lowest = 0;
    for (const qsizetype child : tree.of(-1)) {
        const Control &control = design.controls[child];
        // Controls lying under another are skipped, since the control they lie under already
        // covers them.
        if (control.under)
            continue;
        const int gap = stretchesVertically(control) && control.bottomGap >= 0
                            ? Twips::toPixels(control.bottomGap)
                            : 0;
        lowest = std::max(lowest, rects[child].bottom() + 1 + gap);
    }
    return lowest;
}

} // namespace

// Controls with the same top never push each other. A lower control's shift is the largest shift +
// push over all controls above it, so pushes pass down a chain.
Grown grownToTexts(const QList<Grow> &design)
{
    // From the top down: a control is pushed only by controls that start higher up.
    QList<qsizetype> order(design.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&design](qsizetype first, qsizetype second) {
        return design[first].rect.top() < design[second].rect.top();
    });
    QList<int> shift(design.size(), 0);
    Grown grown;
    for (qsizetype lower = 0; lower < order.size(); ++lower) {
        const Grow &control = design[order[lower]];
        int &moved = shift[order[lower]];
        for (qsizetype upper = 0; upper < lower; ++upper) {
            const Grow &above = design[order[upper]];
            if (above.rect.top() < control.rect.top())
                moved = std::max(moved, shift[order[upper]] + push(above, control.rect));
        }
        // The container grows by the furthest any control's bottom moves. For example, text A at
        // top 0, height 20, needing 30, shifts B at top 40 down by 10; if B also needs 5 more, the
        // growth is 15.
        grown.growth = std::max(grown.growth, moved + extraHeight(control));
    }
    for (qsizetype index = 0; index < design.size(); ++index) {
        const Grow &control = design[index];
        grown.rects.append(
            control.rect.translated(0, shift[index]).adjusted(0, 0, 0, extraHeight(control)));
    }
    return grown;
}

Placement place(const Window &design, const Measures &measures, const Room &room)
{
    const Tree tree(design);
    Placement placement;
    QList<QRect> grown = sizedToTexts(design, measures);
    const int growth = growToTexts(design, tree, measures, grown);
    // Growth only adds height; the natural width is the designed width.
    placement.natural = Twips::size(design.twips.width(), design.twips.height()) + QSize(0, growth);

    // The least size: the columns closed up as far as they go, the stretching boxes at their
    // least heights.
    const Columns columns(design, tree.of(-1), grown);
    // Only controls with a null container name are counted, since only those fill the surface's
    // height.
    bool stretches = false;
    for (const Control &control : design.controls)
        stretches = stretches || (!control.in && stretchesVertically(control));
    placement.minimum = placement.natural;
    // floor is zero or negative, so the minimum width shrinks by how far the columns can close up.
    if (!columns.members.isEmpty())
        placement.minimum.rwidth() += columns.floor(design, grown);
    if (stretches) {
        QList<QRect> shortest = grown;
        // A copy is fitted into zero height, so every stretcher falls to its minimum height. The
        // lowest edge that results is then the least height of the content.
        fitIn(design, tree, room, -1, placement.natural, QSize(placement.natural.width(), 0),
              shortest, grown);
        placement.minimum.setHeight(lowestEdge(design, tree, shortest));
    }

    // Without a valid room size the content is the natural size. A scrolling design never goes
    // below its minimum, so the rest scrolls instead.
    QSize content = room.size.isValid() ? room.size : placement.natural;
    if (design.scrolls)
        content = content.expandedTo(placement.minimum);
    placement.content = content;
    placement.rects = grown;
    fitIn(design, tree, room, -1, placement.natural, content, placement.rects, grown);

    // Bars rise from their lower edges by their shares of the designed height.
    for (qsizetype index = 0; index < design.controls.size(); ++index) {
        const Control &control = design.controls[index];
        if (control.sizing != Sizing::Share)
            continue;
        QRect &rect = placement.rects[index];
        // The bar's lower edge is the placed top plus the designed height in pixels, so a bar
        // moved by growth or stretching keeps its bottom.
        const int bottom = Twips::toPixels(control.twips.y() + control.twips.height()) +
                           rect.top() - Twips::toPixels(control.twips.y());
        // Single precision, rounded to whole pixels once: every bar ends on its lower edge.
        const float heightTwips =
            static_cast<float>(control.twips.height()) * measures.share(index) / 100;
        // For example, a share of 45 of a 1000-twip bar is 450 twips, converted to pixels in one
        // rounding.
        const int height = Twips::roundToPixels(heightTwips);
        rect = QRect(rect.left(), bottom - height, rect.width(), height);
    }

    // Right to left, each container is read from its other edge.
    const QList<QRect> unmirrored = placement.rects;
    // Each rect is mirrored inside its own container's width, or the content width for top-level
    // controls. Widths are read from the unmirrored copy, so the loop order has no effect.
    for (qsizetype index = 0; index < design.controls.size(); ++index) {
        const qsizetype container = tree.container[index];
        const int width = container >= 0 ? unmirrored[container].width() : content.width();
        // visualRect flips only the horizontal position; the 1-pixel-high box supplies just the
        // width. Left-to-right rects come back unchanged.
        placement.rects[index] =
            QStyle::visualRect(room.direction, QRect(0, 0, width, 1), placement.rects[index]);
    }

    placement.shown.fill(true, design.controls.size());
    placement.textMargins.fill(QMargins(), design.controls.size());
    for (qsizetype index = 0; index < design.controls.size(); ++index) {
        const Control &control = design.controls[index];
        const QRect &rect = placement.rects[index];
        const qsizetype under = indexOf(design, control.under);
        // A control that lies under another is shown only while it fits wholly inside that
        // control's placed rect.
        if (under >= 0)
            placement.shown[index] = placement.rects[under].contains(rect);
        const qsizetype over = indexOf(design, control.clearOf);
        if (over < 0)
            continue;
        const QRect &far = placement.rects[over];
        // The margin on the far side equals how far the text runs into the named control, and is 0
        // when they don't meet. For example, a text ending at 199 over a control starting at 180
        // gets 20.
        placement.textMargins[index] =
            room.direction == Qt::RightToLeft
                ? QMargins(std::max(0, far.right() + 1 - rect.left()), 0, 0, 0)
                : QMargins(0, 0, std::max(0, rect.right() + 1 - far.left()), 0);
    }
    return placement;
}

} // namespace Design

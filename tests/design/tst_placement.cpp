// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "design/placement.h"

#include <QHash>
#include <QTest>

using namespace Design;

namespace {

// What each control holds, as a table: text sizes, the heights texts need, what captions lack
// and the bars' shares, by the control's index.
struct Held : Measures
{
    // Lookups go by control index. A control missing from a table reads as a default-constructed
    // QSize, or as a height or shortfall of 0. Only shares fall back to 100. So Held{} describes
    // controls whose texts need nothing.
    QHash<qsizetype, QSize> texts;
    QHash<qsizetype, int> heights;
    QHash<qsizetype, int> shortfalls;
    QHash<qsizetype, int> shares;

    QSize textSize(qsizetype control) const override { return texts.value(control); }
    // The offered size is ignored, so a control needs the same height whatever width place()
    // offers it.
    int textHeight(qsizetype control, const QSize &) const override
    {
        return heights.value(control);
    }
    // The shortfall also ignores the size passed in and depends on the control alone.
    int captionShortfall(qsizetype control, const QSize &) const override
    {
        return shortfalls.value(control);
    }
    int share(qsizetype control) const override { return shares.value(control, 100); }
};

// Builds a Room from a size in pixels, a layout direction and the room's outer value, which the
// right-edge row sets to 4.
Room roomOf(int width, int height, Qt::LayoutDirection direction = Qt::LeftToRight, int outer = 0)
{
    return Room{QSize(width, height), direction, outer};
}

} // namespace

// QTest::addColumn and QFETCH need these types registered with the meta-type system before rows
// can carry them.
Q_DECLARE_METATYPE(Design::Window)
Q_DECLARE_METATYPE(Held)
Q_DECLARE_METATYPE(Design::Room)
Q_DECLARE_METATYPE(QList<Design::Grow>)

class TestPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each _data slot fills a table of named rows, and QTest then runs the slot of the same name
    // once per row, fetching that row's columns.
    void place_data();
    void place();
    void grownToTexts_data();
    void grownToTexts();
};

void TestPlacement::place_data()
{
    QTest::addColumn<Window>("design");
    QTest::addColumn<Held>("held");
    QTest::addColumn<Room>("room");
    QTest::addColumn<QList<QRect>>("rects");
    QTest::addColumn<QList<bool>>("shown");       // empty: every control shown
    QTest::addColumn<QList<QMargins>>("margins"); // empty: none
    // The expected size of the whole content in pixels. It exceeds the room when controls grow or
    // when a box stops at its least height, as in the scrolling rows.
    QTest::addColumn<QSize>("content");

    // That is 15 twips per pixel: 150 twips is 10 px, 300 is 20 and 1500 is 100.
    const QSize surface(3000, 1500); // 200 x 100 pixels
    // Left empty, these make place() compare against every control shown and zero margins.
    const QList<bool> allShown;
    const QList<QMargins> noMargins;

    // Held{} asks no height for any text. So a, at 150 twips, lands at y 10 and b, at 600, lands
    // at y 40, each 20 px tall.
    QTest::newRow("texts that fit stay as designed, in pixels")
        << Window{surface, {{"a", {0, 150, 1500, 300}}, {"b", {0, 600, 1500, 300}}}} << Held{}
        << Room{} << QList<QRect>{{0, 10, 100, 20}, {0, 40, 100, 20}} << allShown << noMargins
        << QSize(200, 100);

    // Control 0 needs 30 px instead of its designed 20. So b moves from 40 to 50, and the content
    // grows from 100 to 110 px high.
    Held taller;
    taller.heights = {{0, 30}};
    QTest::newRow("a label grows to its text; what stands below moves; the surface grows")
        << Window{surface, {{"a", {0, 150, 1500, 300}}, {"b", {0, 600, 1500, 300}}}} << taller
        << Room{} << QList<QRect>{{0, 10, 100, 30}, {0, 50, 100, 20}} << allShown << noMargins
        << QSize(200, 110);

    // The label, index 1, needs 35 px instead of 20. The frame grows by those 15 px, from 60 to
    // 75. The button, designed at y 70, moves to 85, making the content 115 high.
    Held framed;
    framed.heights = {{1, 35}};
    QTest::newRow("a frame grows with its label and moves what stands below it")
        << Window{surface,
                  {{"frame", {0, 0, 3000, 900}},
                   {"label", {150, 150, 1500, 300}, "frame"},
                   {"button", {0, 1050, 1500, 300}}}}
        << framed << Room{} << QList<QRect>{{0, 0, 200, 75}, {10, 10, 100, 35}, {0, 85, 100, 20}}
        << allShown << noMargins << QSize(200, 115);

    // The text is designed 10 px from the near edge, which right to left is the right one. So the
    // 40 px wide text starts at 200 - 10 - 40 = 150.
    Held caption;
    caption.texts = {{0, {40, 13}}};
    QTest::newRow("sized to its text, right to left from the right edge")
        << Window{surface, {{"auto", {150, 150, 0, 0}, nullptr, Sizing::Text}}} << caption
        << roomOf(200, 100, Qt::RightToLeft) << QList<QRect>{{150, 10, 40, 13}} << allShown
        << noMargins << QSize(200, 100);

    // The design is 40 x 20 px at 100,10, centred on x 120. The 60 px text centred there starts at
    // 90. At 13 px high in a 20 px slot it starts at y 10 + 3 = 13, since (20 - 13) / 2 is taken
    // as 3.
    Held title;
    title.texts = {{0, {60, 13}}};
    QTest::newRow("a title centred on its text, never narrower than designed")
        << Window{surface, {{"title", {1500, 150, 600, 300}, nullptr, Sizing::TextCentred}}}
        << title << Room{} << QList<QRect>{{90, 13, 60, 13}} << allShown << noMargins
        << QSize(200, 100);

    // Back lies at 100..160 px and next at 165..225, 5 px apart. Next lacks 10 px, so it widens
    // left to start at 155. Back then moves left by 10 to 90..150, keeping the 5 px gap.
    Held shortCaption;
    shortCaption.shortfalls = {{1, 10}};
    QTest::newRow("a row widens to the left to its captions, keeping its gaps")
        << Window{surface,
                  {{.name = "back", .twips = {1500, 150, 900, 300}, .row = 1},
                   {.name = "next", .twips = {2475, 150, 900, 300}, .row = 1}}}
        << shortCaption << Room{} << QList<QRect>{{90, 10, 60, 20}, {155, 10, 70, 20}} << allShown
        << noMargins << QSize(200, 100);

    // The button is designed 10 px from the surface's right edge (200 - 190) and keeps that
    // distance in the 260 px room: 260 - 10 - 40 = 210. The outer-edge control sits 4 px further,
    // by the room's outer value. The band, anchored on both sides, stretches from 180 to 240 px
    // wide.
    QTest::newRow("right edges followed, the window's outer one too; a stretch widens")
        << Window{surface,
                  {{.name = "button", .twips = {2250, 150, 600, 300}, .anchors = Right},
                   {.name = "outer",
                    .twips = {2250, 600, 600, 300},
                    .anchors = Right,
                    .outerEdge = true},
                   {.name = "band", .twips = {150, 1050, 2700, 300}, .anchors = Left | Right}},
                  Fit::Given}
        << Held{} << roomOf(260, 100, Qt::LeftToRight, 4)
        << QList<QRect>{{210, 10, 40, 20}, {214, 40, 40, 20}, {10, 70, 240, 20}} << allShown
        << noMargins << QSize(260, 100);

    // The 3000 twips square is 200 px. The box starts at 10,100 and measures 180 x 40 px. Its gap
    // to the lower edge and its least height are both 20 px. The caption at 20,160 lies under the
    // box.
    const Window report{QSize(3000, 3000),
                        {{.name = "box",
                          .twips = {150, 1500, 2700, 600},
                          .anchors = Left | Right | Top | Bottom,
                          .bottomGap = 300,
                          .minimumHeight = 300},
                         {.name = "caption", .twips = {300, 2400, 900, 300}, .under = "box"}},
                        Fit::Given};
    // In a 250 px room the box keeps 20 px to the lower edge. It ends at 230 and so grows to 130
    // high, and the caption at 160 stays within it.
    QTest::newRow("a box keeps its gap to the lower edge and covers what lies under it")
        << report << Held{} << roomOf(200, 250)
        << QList<QRect>{{10, 100, 180, 130}, {20, 160, 60, 20}} << allShown << noMargins
        << QSize(200, 250);
    // In 150 px the box ends at 130, 30 high, still above its 20 px least height. The caption at
    // 160 now lies below the box and is hidden.
    QTest::newRow("what a shortened box no longer covers is not shown")
        << report << Held{} << roomOf(200, 150)
        << QList<QRect>{{10, 100, 180, 30}, {20, 160, 60, 20}} << QList<bool>{true, false}
        << noMargins << QSize(200, 150);

    // The box is 100 px high with a least height of 40, and the button stands below it at y 120.
    const Window document{QSize(3000, 3000),
                          {{.name = "box",
                            .twips = {0, 0, 3000, 1500},
                            .anchors = Top | Bottom,
                            .minimumHeight = 600},
                           {"button", {0, 1800, 1500, 300}}}};
    // The room is 50 px shorter than the 200 px design. So the box shrinks to 50 and the button
    // moves up by the same 50, to y 70.
    QTest::newRow("a shortened box takes what stands below it along")
        << document << Held{} << roomOf(200, 150) << QList<QRect>{{0, 0, 200, 50}, {0, 70, 100, 20}}
        << allShown << noMargins << QSize(200, 150);
    // Shrinking by 140 would leave the box -40 high, so it stops at 40 instead. The button stays
    // 20 below it, at 60. The content is then 80 high, taller than the 60 px room.
    QTest::newRow("below the box's least height the content keeps it and scrolls")
        << document << Held{} << roomOf(200, 60) << QList<QRect>{{0, 0, 200, 40}, {0, 60, 100, 20}}
        << allShown << noMargins << QSize(200, 80);

    // 4500 twips is 300 px. The columns sit at x 20 and 80, 30 px wide, the line spans 10..210,
    // and the legend ends 10 px from the right edge.
    const Window chart{
        QSize(4500, 1500),
        {{.name = "first", .twips = {300, 150, 450, 300}, .squeeze = Squeeze::Place},
         {.name = "second", .twips = {1200, 150, 450, 300}, .squeeze = Squeeze::Place},
         {.name = "line", .twips = {150, 600, 3000, 30}, .squeeze = Squeeze::Span},
         {.name = "legend", .twips = {3600, 150, 750, 300}, .anchors = Right}},
        Fit::Given};
    // The legend keeps its 10 px to the right edge, moving from 240 to 270 - 10 - 50 = 210. The
    // squeezed controls close up ahead of it.
    QTest::newRow("columns close up as what keeps to the right edge moves in")
        << chart << Held{} << roomOf(270, 100)
        << QList<QRect>{{17, 10, 30, 20}, {69, 10, 30, 20}, {9, 40, 171, 2}, {210, 10, 50, 20}}
        << allShown << noMargins << QSize(270, 100);
    // The content keeps a width of 199 px though the room is only 150. So the legend sits at 199 -
    // 10 - 50 = 139, and the columns end 2 px apart, at 40 and 42.
    QTest::newRow("columns close up no further than they stay apart; then the content scrolls")
        << chart << Held{} << roomOf(150, 100)
        << QList<QRect>{{10, 10, 30, 20}, {42, 10, 30, 20}, {5, 40, 104, 2}, {139, 10, 50, 20}}
        << allShown << noMargins << QSize(199, 100);

    // Only control 0 gets a share of 50; any control left out of the table would read 100.
    Held half;
    half.shares = {{0, 50}};
    // The bar's 1995 twips are 133 px, from 10 to 143. Half of 133 is 66.5, rounded to 67, so the
    // bar rises to 143 - 67 = 76.
    QTest::newRow("a bar rises from its lower edge by its share, rounded once")
        << Window{surface, {{"bar", {300, 150, 345, 1995}, nullptr, Sizing::Share}}} << half
        << Room{} << QList<QRect>{{20, 76, 23, 67}} << allShown << noMargins << QSize(200, 100);

    // Offer spans 0..150 px and exit spans 130..190, so 20 px of the offer's far end lie under
    // exit.
    const Window band{surface,
                      {{.name = "offer", .twips = {0, 0, 2250, 300}, .clearOf = "exit"},
                       {"exit", {1950, 0, 900, 300}}}};
    // The overlap shows as a 20 px right text margin on offer; exit keeps no margin.
    QTest::newRow("a text ends where the control over its far end begins")
        << band << Held{} << Room{} << QList<QRect>{{0, 0, 150, 20}, {130, 0, 60, 20}} << allShown
        << QList<QMargins>{{0, 0, 20, 0}, {}} << QSize(200, 100);
    // Mirrored, offer spans 50..200 and exit spans 10..70. The overlap is now at offer's left, so
    // the 20 px margin moves to the left side.
    QTest::newRow("right to left too, from the other edge")
        << band << Held{} << roomOf(200, 100, Qt::RightToLeft)
        << QList<QRect>{{50, 0, 150, 20}, {10, 0, 60, 20}} << allShown
        << QList<QMargins>{{20, 0, 0, 0}, {}} << QSize(200, 100);

    // The label's rectangle is relative to the frame. Designed 10 px from the frame's left and 30
    // wide in a 100 wide frame, it mirrors to 100 - 10 - 30 = 60. The frame itself goes to 200 -
    // 20 - 100 = 80, and the button to 200 - 10 - 30 = 160.
    QTest::newRow("right to left, a frame's children mirror in the frame")
        << Window{surface,
                  {{"frame", {300, 0, 1500, 900}},
                   {"label", {150, 150, 450, 300}, "frame"},
                   {"button", {150, 1050, 450, 300}}}}
        << Held{} << roomOf(200, 100, Qt::RightToLeft)
        << QList<QRect>{{80, 0, 100, 60}, {60, 10, 30, 20}, {160, 70, 30, 20}} << allShown
        << noMargins << QSize(200, 100);
}

// The whole computation, without widgets: each row gives a design, what its controls hold
// and the room, and the rectangles in pixels that come out.
void TestPlacement::place()
{
    QFETCH(Window, design);
    QFETCH(Held, held);
    QFETCH(Room, room);
    QFETCH(QList<QRect>, rects);
    QFETCH(QList<bool>, shown);
    QFETCH(QList<QMargins>, margins);
    QFETCH(QSize, content);

    const Placement placed = Design::place(design, held, room);
    QCOMPARE(placed.rects, rects);
    // An empty shown column stands for one true per expected rectangle, so most rows need not
    // spell it out.
    QCOMPARE(placed.shown, shown.isEmpty() ? QList<bool>(rects.size(), true) : shown);
    // Likewise, empty margins stand for one empty QMargins per rectangle.
    QCOMPARE(placed.textMargins,
             margins.isEmpty() ? QList<QMargins>(rects.size(), QMargins()) : margins);
    QCOMPARE(placed.content, content);
}

// Each Grow holds a designed rectangle in pixels and the height its text needs, 0 for a control
// without text. The frame row adds a third field, set to false.
void TestPlacement::grownToTexts_data()
{
    QTest::addColumn<QList<Grow>>("design");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::addColumn<int>("growth");

    // A need below the designed height (16 of 30) leaves the rectangle as it is, because texts
    // grow but do not shrink.
    QTest::newRow("texts that fit stay as designed")
        << QList<Grow>{{{10, 10, 200, 30}, 16}, {{10, 50, 80, 23}, 0}}
        << QList<QRect>{{10, 10, 200, 30}, {10, 50, 80, 23}} << 0;
    // The welcome window's banner: its two lines need 32 px of 29.
    QTest::newRow("what stands below moves as far as the label grows")
        << QList<Grow>{{{10, 6, 370, 29}, 32}, {{10, 36, 370, 20}, 20}, {{0, 60, 400, 100}, 0}}
        << QList<QRect>{{10, 6, 370, 32}, {10, 39, 370, 20}, {0, 63, 400, 100}} << 3;
    // The same three controls in reverse order give the same rectangles, returned in the input
    // order. So the result does not depend on listing them from the top.
    QTest::newRow("listed from the bottom up")
        << QList<Grow>{{{0, 60, 400, 100}, 0}, {{10, 36, 370, 20}, 20}, {{10, 6, 370, 29}, 32}}
        << QList<QRect>{{0, 63, 400, 100}, {10, 39, 370, 20}, {10, 6, 370, 32}} << 3;
    // The controls at x 120 start right of the label's 10..110 span, so they stay put. The growth
    // is still 2, from the label's own lower edge moving from 25 to 27.
    QTest::newRow("what stands beside stays")
        << QList<Grow>{{{10, 10, 100, 15}, 17}, {{120, 10, 80, 23}, 0}, {{120, 15, 80, 10}, 0}}
        << QList<QRect>{{10, 10, 100, 17}, {120, 10, 80, 23}, {120, 15, 80, 10}} << 2;
    // Only the control at x 10 lies under the growing label. Yet the one at x 300, level with it
    // at y 40, moves the same 2 px.
    QTest::newRow("a row below stays level across the columns")
        << QList<Grow>{{{10, 10, 100, 15}, 17}, {{10, 40, 80, 23}, 0}, {{300, 40, 80, 23}, 0}}
        << QList<QRect>{{10, 10, 100, 17}, {10, 42, 80, 23}, {300, 42, 80, 23}} << 2;
    // The wizard's reminder and counter, one under the other in their frame.
    QTest::newRow("labels one under the other add up")
        << QList<Grow>{{{4, 10, 403, 15}, 17}, {{6, 34, 405, 15}, 17}, {{0, 60, 414, 50}, 0}}
        << QList<QRect>{{4, 10, 403, 17}, {6, 36, 405, 17}, {0, 64, 414, 50}} << 4;
    // The labels grow by 2 and 5, and the band below both moves by the larger 5, from 30 to 35.
    QTest::newRow("labels side by side: the taller growth moves what is below")
        << QList<Grow>{{{0, 0, 100, 15}, 17}, {{120, 0, 100, 15}, 20}, {{0, 30, 220, 20}, 0}}
        << QList<QRect>{{0, 0, 100, 17}, {120, 0, 100, 20}, {0, 35, 220, 20}} << 5;
    // The chart's type captions, sized to their text, over the report box, which covers
    // the captions below it.
    QTest::newRow("a text running into a control pushes it down as far")
        << QList<Grow>{{{32, 250, 40, 16}, 16}, {{8, 264, 685, 139}, 0}, {{12, 474, 200, 14}, 14}}
        << QList<QRect>{{32, 250, 40, 16}, {8, 266, 685, 139}, {12, 476, 200, 14}} << 2;
    // The caption reaches y 266 over the control's top at 264, but it ends at x 72 and the control
    // starts at 80. So they do not meet and nothing moves.
    QTest::newRow("a text beside the control it would run into leaves it")
        << QList<Grow>{{{32, 250, 40, 16}, 16}, {{80, 264, 100, 139}, 0}}
        << QList<QRect>{{32, 250, 40, 16}, {80, 264, 100, 139}} << 0;
    // The box needs no height, and the text inside it at y 300 needs only its own 14 px, so
    // nothing moves.
    QTest::newRow("a control without text leaves what lies over it")
        << QList<Grow>{{{8, 264, 685, 139}, 0}, {{12, 300, 200, 14}, 14}}
        << QList<QRect>{{8, 264, 685, 139}, {12, 300, 200, 14}} << 0;
    // The frame grows from 100 to 104. The label inside it at y 50 keeps its place, while the
    // control at y 110, below the frame's designed edge, moves 4 px to 114.
    QTest::newRow("a grown frame moves what is below it, not what lies over it")
        << QList<Grow>{{{0, 0, 300, 100}, 104, false},
                       {{10, 50, 100, 15}, 15},
                       {{0, 110, 80, 23}, 0}}
        << QList<QRect>{{0, 0, 300, 104}, {10, 50, 100, 15}, {0, 114, 80, 23}} << 4;
    QTest::newRow("nothing designed") << QList<Grow>() << QList<QRect>() << 0;
}

// Each text gets the height it needs; what stands below moves down as far, keeping the
// design's gaps and rows; the container grows by the most any lower edge moved.
void TestPlacement::grownToTexts()
{
    QFETCH(QList<Grow>, design);
    QFETCH(QList<QRect>, expected);
    QFETCH(int, growth);

    const Grown grown = Design::grownToTexts(design);
    QCOMPARE(grown.rects, expected);
    QCOMPARE(grown.growth, growth);
}

QTEST_APPLESS_MAIN(TestPlacement)
#include "tst_placement.moc"

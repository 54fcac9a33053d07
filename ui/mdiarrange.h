// Arranging the main window's MDI children from the window menu: tiled one above the other
// (horizontal: each the area's full width) or side by side (vertical), or cascaded. Every
// child keeps at least its minimum and at most its maximum size; a tiling gives each child the
// room its window wants to show its content whole (LAYOUT_WantedSize) where the area holds
// every child so, sharing places if need be; else the room that keeps each usable
// (LAYOUT_UsableSize: a list's first characters of every name and value, a log's few lines),
// in another order of the children or, where no line of the orientation asked for keeps every
// child usable, in a grid of the other orientation; and the minimums only where none of that
// fits. The row of laid-aside (minimised) children along the area's bottom stays free, so no
// arranged child hides behind it. Tiled children never overlap: when they do not fit in one
// line, consecutive children share a place of the line (one above the other in a column of
// the side-by-side tiling, side by side in a row of the other). With the room they want, as
// few share as make every child fit; with less, they share the way that leaves them least
// short of the room they want, and each line and place is shared by how much more room its
// children want. When even the minimums do not fit, they are laid out at their minimums and
// the area scrolls (so does a cascade larger than the area). A tiling follows the area's size
// and a child's grown minimum until the user moves or sizes a child, or a child comes up or is
// laid aside; scrolling the area moves no child's place.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Splits a length among children: as equal as their limits allow (each between its minimum
// and its maximum), the first ones taking the odd pixels. When the minimums do not fit, each
// child gets its minimum or an equal share of the length, whichever is more (within its
// maximum): the children then reach past the length anyway, and one with a small minimum
// stays usable rather than shrinking to its title bar.
std::vector<int> MDI_SplitLength(int total, const std::vector<int>& minimums,
                                 const std::vector<int>& maximums);
// Shares a length among children by what each wants: where the length holds every child's
// wanted length, as MDI_SplitLength does with those; where it holds only their minimums, each
// gets its minimum and a part of the rest in proportion to how much more it wants (within its
// maximum), so a child that wants little leaves the room to those that want more.
std::vector<int> MDI_ShareLength(int total, const std::vector<int>& minimums,
                                 const std::vector<int>& wanted, const std::vector<int>& maximums);

// Groups children, in their order, into places of a tiling: consecutive children of a group
// share one place, laid across the tiling. alongMinimums and acrossMinimums are each child's
// minimum along the tiling and across it; a group needs the largest of its minimums along
// and the sum of them across. Gives the size of each group for the grouping that fits the
// room with the least `shortfall` (when given: how much room the children miss with those
// group sizes), then the most groups, then the shared places last; nothing when none fits.
// Only few children are grouped: with more than MaxGroupedChildren, only one child a place is
// tried.
constexpr int MaxGroupedChildren = 10;
std::vector<int> MDI_GroupChildren(
    int along, int across, const std::vector<int>& alongMinimums,
    const std::vector<int>& acrossMinimums,
    const std::function<long long(const std::vector<int>&)>& shortfall = nullptr);

// The room a tiling gives each child at the least: the room its window wants to show its
// content whole (LAYOUT_WantedSize), the room that keeps it usable (LAYOUT_UsableSize), or its
// minimum size.
enum class MdiRoom { Minimum, Usable, Wanted };

class MdiArranger : public QObject {
public:
    explicit MdiArranger(QMdiArea* area);

    void tile(Qt::Orientation orientation);
    // Tiles in the given orientation when the children fit the area that way at their
    // minimums, else in the other one when they fit that way; when neither fits, as given.
    // The choice is made again as long as the tiling follows the area's size.
    void tileToFit(Qt::Orientation preferred);
    void cascade();
    // Brings a child into sight: shown, out of the laid-aside row, in front and active, and
    // scrolled to (or, where the area cannot scroll so far, moved into the area).
    void bringIntoSight(QMdiSubWindow* child);
    // Moves every shown child that lies partly or wholly out of the area into it, shrunk to
    // the area where it is larger (never below its minimum): a place restored from another
    // screen or a foreign file must not leave a view out of reach.
    void keepInSight();
    // How the children are tiled now, while the tiling follows the area.
    std::optional<Qt::Orientation> tiled() const { return m_tiled; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The children that are shown and not laid aside, front-most first.
    QList<QMdiSubWindow*> shownChildren() const;
    QList<QMdiSubWindow*> tiledChildren() const;
    // The height of the row of laid-aside children (0 when none is laid aside).
    int laidAsideHeight() const;
    // The room the children are arranged in: the area above the row of laid-aside children,
    // less the scroll bars that will be shown.
    QRect arrangeRect(bool horizontalBar, bool verticalBar) const;
    static bool sameChildren(QList<QMdiSubWindow*> a, QList<QMdiSubWindow*> b);
    // Brings the children out of their minimised or maximised states with their limits.
    void prepare(const QList<QMdiSubWindow*>& children);
    // The groups the children fit the area in without scrolling, tiled in that orientation
    // (see MDI_GroupChildren), each child with at least the given room; nothing when they do
    // not fit so. With `closest`, the grouping that leaves the children least short of the
    // room their windows want.
    std::vector<int> grouping(Qt::Orientation orientation, const QList<QMdiSubWindow*>& children,
                              MdiRoom room, bool closest = false) const;
    // The places of the children in those groups: the groups one after the other along the
    // tiling (rows: one above the other), the children of each across it.
    std::vector<QRect> groupPlaces(bool rows, const QList<QMdiSubWindow*>& children,
                                   const std::vector<int>& groups, MdiRoom room) const;
    // Another order of the children in which some grouping fits the area with the given room,
    // tiled in that orientation; nothing when none does (or there are too many to try).
    static constexpr int MaxReorderedChildren = 7;
    QList<QMdiSubWindow*> orderThatFits(Qt::Orientation orientation,
                                        const QList<QMdiSubWindow*>& children, MdiRoom room) const;
    // The grouping of the children, at the most room the area holds them with, and the
    // orientation and order it takes (see place()).
    struct Tiling {
        Qt::Orientation orientation;
        QList<QMdiSubWindow*> children;
        std::vector<int> groups;
        MdiRoom room = MdiRoom::Minimum;
    };
    Tiling bestTiling(Qt::Orientation preferred, bool toFit,
                      const QList<QMdiSubWindow*>& children) const;
    // Places the children in the given order (or in the fitting orientation).
    void place(Qt::Orientation orientation, bool toFit, const QList<QMdiSubWindow*>& children);
    // Puts the children at their places (each within its limits there).
    void apply(const QList<QMdiSubWindow*>& children, const std::vector<QRect>& places);
    // Arrangements are made with the area scrolled to its origin.
    void scrollToOrigin();
    // Content that reaches below the room keeps the laid-aside row free when scrolled to its
    // end: the area's scrolling reaches that far below the content.
    void reserveBelow(int contentBottom);
    // Whether the child sits where the tiling put it, the area's scrolling aside.
    bool atItsPlace(const QMdiSubWindow* child) const;
    void watch(QMdiSubWindow* child);
    void stopFollowing();
    void scheduleRetile();
    // The child's limits have outgrown the size the tiling gave it.
    bool grewToItsLimits(const QObject* watched) const;

    QMdiArea* m_area;
    std::optional<Qt::Orientation> m_tiled;
    Qt::Orientation m_asked = Qt::Horizontal;        // the orientation the tiling was asked for
    QList<QPointer<QMdiSubWindow>> m_tiledChildren;  // in their places' order
    QList<QRect> m_placed;                           // where the tiling put them, unscrolled
    QWidget* m_reserve;                              // holds the room below the content
    bool m_toFit = false;
    MdiRoom m_room = MdiRoom::Minimum;  // the room the tiling gave each child at the least
    bool m_arranging = false;
    bool m_retileDue = false;
};

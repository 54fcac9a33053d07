#include "layout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QVariant>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "settings.h"

namespace {

constexpr char TagProperty[] = "Tag";
// The window that is placed: an MDI child's sub-window, else the form itself.
QWidget* placedWindow(QWidget* form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) return sub;
    return form;
}

// The widget whose border decides whether the size is restored.
bool isSizeable(const QWidget* form) {
    const QWidget* w = form;
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(form); sub && sub->widget())
        w = sub->widget();
    return w->minimumSize() != w->maximumSize();
}

bool isShown(const QWidget* w) {
    return w->isWindow() ? w->isVisible() : w->isVisibleTo(w->parentWidget());
}

// A place held in 64 bits: a hostile slot's Left + Width overflows 32.
struct Place {
    long long x = 0;
    long long y = 0;
    QSize size;
};

// The place moved and shrunk so that it lies wholly in the room (at the room's top left when
// it is larger than the room).
QRect fitInto(const Place& p, const QRect& room) {
    const QSize size = p.size.boundedTo(room.size()).expandedTo(QSize(0, 0));
    const long long x = std::clamp<long long>(
        p.x, room.left(), std::max<long long>(room.left(), room.right() + 1LL - size.width()));
    const long long y = std::clamp<long long>(
        p.y, room.top(), std::max<long long>(room.top(), room.bottom() + 1LL - size.height()));
    return QRect(static_cast<int>(x), static_cast<int>(y), size.width(), size.height());
}

// The screen a place belongs on: the one holding its centre, else the nearest one.
QScreen* screenFor(const Place& p) {
    const long long cx = p.x + p.size.width() / 2;
    const long long cy = p.y + p.size.height() / 2;
    QScreen* nearest = nullptr;
    long long nearestDistance = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect avail = s->availableGeometry();
        const long long dx = std::max<long long>({avail.left() - cx, cx - avail.right(), 0});
        const long long dy = std::max<long long>({avail.top() - cy, cy - avail.bottom(), 0});
        const long long distance = dx + dy;
        if (!nearest || distance < nearestDistance) {
            nearest = s;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A window restored from another screen setup, or from a hostile file, may lie where no screen
// is now: it is brought wholly onto the screen it belongs on, shrunk to it when larger.
QRect onScreen(const Place& p) {
    const QScreen* s = screenFor(p);
    if (!s) return QRect(0, 0, p.size.width(), p.size.height());
    return fitInto(p, s->availableGeometry());
}

// An MDI child lies inside its MDI area, never above or left of it. The area may not have its
// size yet while the main window comes up, so the child is kept within the larger of the area
// and the screen here; the main window brings it into the area once that has its size.
QRect inMdiArea(const QWidget* w, const Place& p) {
    const QWidget* area = w->parentWidget();
    QSize room = area ? area->size() : QSize();
    if (const QScreen* s = QGuiApplication::primaryScreen()) room = room.expandedTo(s->size());
    // The size is left to the area's arrangement; the place only keeps the child in reach.
    const QRect r = fitInto(Place{p.x, p.y, p.size.boundedTo(room)}, QRect(QPoint(0, 0), room));
    return QRect(r.topLeft(), p.size.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
}

constexpr char NormalGeometryProperty[] = "NormalGeometry";
constexpr char FromSlotProperty[] = "PlacedFromSlot";
constexpr char KeptColumnsProperty[] = "KeptColumnWidths";
constexpr char WantedSizeProperty[] = "WantedSize";
constexpr char UsableSizeProperty[] = "UsableSize";

bool isNormalState(Qt::WindowStates states) {
    return !(states & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}
bool isNormalState(const QWidget* w) {
    return isNormalState(w->windowState());
}

// Keeps an MDI child's size limits and its normal place; see LAYOUT_KeepMdiChild.
class MdiChildKeeper : public QObject {
public:
    explicit MdiChildKeeper(QMdiSubWindow* sub)
        : QObject(sub), m_sub(sub), m_maximised(sub->windowState() & Qt::WindowMaximized) {
        setObjectName(QStringLiteral("MdiChildKeeper"));
        sub->installEventFilter(this);
        apply();
        remember();
    }

    void apply() {
        QWidget* inner = m_sub->widget();
        if (!inner) return;
        // A minimised child is only its title bar, and a maximised one fills the area whatever
        // room its window wants: no limits of the window inside apply. The window keeps its own
        // largest size inside the maximised child.
        if (m_maximised || (m_sub->windowState() & Qt::WindowMinimized)) {
            setLimits(QSize(0, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            return;
        }
        const QMargins m = m_sub->contentsMargins();
        const QSize frame(m.left() + m.right(), m.top() + m.bottom());
        const auto grown = [](int size, int by) {
            return size >= QWIDGETSIZE_MAX - by ? QWIDGETSIZE_MAX : size + by;
        };
        const QSize lo = inner->minimumSize();
        const QSize hi = inner->maximumSize();
        const QRect before = m_sub->geometry();
        setLimits(QSize(grown(lo.width(), frame.width()), grown(lo.height(), frame.height())),
                  QSize(grown(hi.width(), frame.width()), grown(hi.height(), frame.height())));
        keepGrownInArea(before);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_sub && !m_limiting) {
            switch (e->type()) {
                case QEvent::WindowStateChange: {
                    const bool wasMaximised = m_maximised;
                    m_maximised = m_sub->windowState() & Qt::WindowMaximized;
                    stateChanging();
                    // Asked to leave the maximised state, the child stays maximised for its
                    // area until the area has brought it back (and tells the state again):
                    // limits applied before then would shrink it while it is still maximised,
                    // and the area would keep it so.
                    const auto* change = static_cast<const QWindowStateChangeEvent*>(e);
                    if (!wasMaximised || m_maximised || change->isOverride()) apply();
                    break;
                }
                case QEvent::LayoutRequest:  // the inner window's limits may have changed
                case QEvent::Show:
                    apply();
                    break;
                case QEvent::Move:
                case QEvent::Resize:
                    apply();
                    if (!m_stateChanging) remember();
                    break;
                default:
                    break;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void setLimits(const QSize& lo, const QSize& hi) {
        m_limiting = true;
        if (m_sub->minimumSize() != lo) m_sub->setMinimumSize(lo);
        if (m_sub->maximumSize() != hi) m_sub->setMaximumSize(hi);
        m_limiting = false;
    }
    // A child that grew with its window's limits (a view filled by a session) grows from its
    // top left corner; where that takes it past the area's right or bottom edge, it is moved
    // left and up as far as needed to lie wholly in the area, so no part of it is cut off and
    // the area does not scroll. Only a child larger than the area stays at the area's left
    // or top edge and reaches past the other.
    void keepGrownInArea(const QRect& before) {
        const QRect now = m_sub->geometry();
        const QWidget* view = m_sub->parentWidget();
        if (!view || !m_sub->isVisible() || view->rect().isEmpty()) return;
        if (now.width() <= before.width() && now.height() <= before.height()) return;
        const QRect room = view->rect();
        const auto into = [](int at, int length, int lo, int hi) {
            return std::min(at, std::max(lo, hi + 1 - length));
        };
        const QPoint to(into(now.x(), now.width(), room.left(), room.right()),
                        into(now.y(), now.height(), room.top(), room.bottom()));
        if (to != now.topLeft()) m_sub->move(to);
    }
    // The place the child comes back to: where it is while in the normal state.
    void remember() {
        if (!m_maximised && isNormalState(m_sub))
            m_sub->setProperty(NormalGeometryProperty, m_sub->geometry());
    }
    // While it is maximised or restored the child passes through the normal state with
    // places that are not its own; its place counts again once the change is done.
    void stateChanging() {
        if (m_stateChanging) return;
        m_stateChanging = true;
        QTimer::singleShot(0, this, [this] {
            m_stateChanging = false;
            apply();
            remember();
        });
    }

    QMdiSubWindow* m_sub;
    // Whether the child is maximised in its area. A maximised child that the area resizes (the
    // main window resized, by the user or the window system) reads as not maximised while the
    // resize is under way, without a change of state being told; only a change of state ends
    // it being maximised, so its limits stay lifted and its normal place is kept meanwhile.
    bool m_maximised;
    bool m_limiting = false;
    bool m_stateChanging = false;
};

int subWindowTag(const QMdiSubWindow* sub) {
    const int tag = sub->property(TagProperty).toInt();
    return tag > 0 || !sub->widget() ? tag : sub->widget()->property(TagProperty).toInt();
}

}  // namespace

void LAYOUT_SetTag(QObject* object, int tag) {
    if (object) object->setProperty(TagProperty, tag);
}

int LAYOUT_Tag(const QObject* object) {
    if (!object) return 0;
    if (auto* sub = qobject_cast<const QMdiSubWindow*>(object)) return subWindowTag(sub);
    return object->property(TagProperty).toInt();
}

void LAYOUT_KeepMdiChild(QMdiSubWindow* sub) {
    if (!sub) return;
    QObject* found =
        sub->findChild<QObject*>(QStringLiteral("MdiChildKeeper"), Qt::FindDirectChildrenOnly);
    if (auto* keeper = dynamic_cast<MdiChildKeeper*>(found))
        keeper->apply();
    else
        new MdiChildKeeper(sub);
}

namespace {

// A size an arrangement reads from a window's property; a change is told to the holder.
void setArrangedSize(QWidget* window, const char* property, const QSize& size) {
    if (!window || window->property(property).toSize() == size) return;
    window->setProperty(property, size);
    if (QWidget* holder = window->parentWidget())
        QCoreApplication::postEvent(holder, new QEvent(QEvent::LayoutRequest));
}

QSize arrangedSize(const QWidget* window, const char* property) {
    return window ? window->property(property).toSize() : QSize();
}

}  // namespace

void LAYOUT_SetWantedSize(QWidget* window, const QSize& size) {
    setArrangedSize(window, WantedSizeProperty, size);
}

QSize LAYOUT_WantedSize(const QWidget* window) {
    return arrangedSize(window, WantedSizeProperty);
}

void LAYOUT_SetUsableSize(QWidget* window, const QSize& size) {
    setArrangedSize(window, UsableSizeProperty, size);
}

QSize LAYOUT_UsableSize(const QWidget* window) {
    return arrangedSize(window, UsableSizeProperty);
}

QRect LAYOUT_NormalGeometry(const QWidget* w) {
    if (!w) return {};
    // A window's position is that of its frame, its size that of its inside (as restored).
    const QRect now(w->pos(), w->size());
    if (isNormalState(w)) return now;
    if (w->isWindow()) {
        const QRect normal = w->normalGeometry();
        return normal.isValid() ? normal.translated(w->pos() - w->geometry().topLeft()) : now;
    }
    const QRect kept = w->property(NormalGeometryProperty).toRect();
    return kept.isValid() ? kept : now;
}

bool LAYOUT_ValidPlacement(const TFormPlacement& p, const QWidget* form) {
    if (p.State <= 0) return false;
    // A minimised window's slot keeps the last normal place; a normal or maximised one's must
    // be a place the window can have: a size of at least its smallest one. A window never shown
    // had no place to save (older files hold 100 x 30 at 0,0 for one).
    if (p.Width <= 0 || p.Height <= 0) return false;
    if (!form || !form->isWindow()) return true;
    const QSize least = form->minimumSize().expandedTo(form->minimumSizeHint());
    return p.Width >= least.width() && p.Height >= least.height();
}

void LAYOUT_RestoreForm(const MainSettings& settings, QWidget* form) {
    if (!form) return;
    const TFormPlacement* p = settings.slot(LAYOUT_Tag(form));
    if (!p || !LAYOUT_ValidPlacement(*p, form)) return;
    QWidget* w = placedWindow(form);
    const QSize size = isSizeable(form) ? QSize(p->Width, p->Height) : w->size();
    const Place slotPlace{p->Left, p->Top, size};
    const QRect r = w->isWindow() ? onScreen(slotPlace) : inMdiArea(w, slotPlace);
    w->move(r.topLeft());
    if (isSizeable(form)) w->resize(r.size());
    w->setProperty(FromSlotProperty, true);
    // A child restored maximised comes back to this place when un-maximised, and keeps it in
    // its slot: it never had another place in the normal state.
    if (!w->isWindow()) w->setProperty(NormalGeometryProperty, QRect(w->pos(), w->size()));
    const Qt::WindowStates others = w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (p->State == 3)
        w->setWindowState(others);
    else if (p->State == 2)
        w->setWindowState(others | Qt::WindowMaximized);
    else
        w->setWindowState(others | Qt::WindowMinimized);
}

void LAYOUT_KeepOnScreen(QWidget* window) {
    if (!window || !window->isWindow()) return;
    const QRect r = onScreen(Place{window->x(), window->y(), window->size()});
    if (r.size() != window->size()) window->resize(r.size());
    if (r.topLeft() != window->pos()) window->move(r.topLeft());
}

void LAYOUT_CentreDialog(QWidget* dialog) {
    if (!dialog || !dialog->isWindow()) return;
    // A dialog with a saved place of its own comes back there.
    if (dialog->property(FromSlotProperty).toBool()) {
        LAYOUT_KeepOnScreen(dialog);
        return;
    }
    // Laid out as it will be shown: a dialog not sized by hand takes its layout's size.
    if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
    const QWidget* over = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    // The inside is placed, not the frame: the window system learns the frame only once the
    // dialog is first shown, so a place given by the frame would differ the first time.
    QRect r(QPoint(0, 0), dialog->size());
    r.moveCenter((over && over->isVisible() ? over->geometry() : avail).center());
    // Wholly on the screen, its frame too where it is known.
    const QRect frame = dialog->frameGeometry();
    const QRect inner = dialog->geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QRect fitted = fitInto(
        Place{r.x() - margins.left(), r.y() - margins.top(), r.marginsAdded(margins).size()},
        avail);
    dialog->setGeometry(fitted.marginsRemoved(margins));
}

void LAYOUT_SaveForm(MainSettings& settings, QWidget* form) {
    if (!form) return;
    TFormPlacement* p = settings.slot(LAYOUT_Tag(form));
    if (!p) return;
    const QWidget* w = placedWindow(form);
    // A window never shown in this run keeps the slot it was loaded with: it had no place.
    if (!w->testAttribute(Qt::WA_WState_Created) && !w->isVisible()) return;
    if (!w->isMinimized()) {
        // A maximised window keeps the place it comes back to: the slot restores that place
        // and maximises it again, so that un-maximising it does not cover its neighbours.
        const QRect r = LAYOUT_NormalGeometry(w);
        p->Top = std::max(r.y(), 0);
        p->Left = std::max(r.x(), 0);
        p->Height = r.height();
        p->Width = r.width();
    }
    p->State = w->isMinimized() ? 1 : w->isMaximized() ? 2 : 3;
    p->Open = isShown(w);
}

bool LAYOUT_WasOpen(const MainSettings& settings, const QWidget* form) {
    const TFormPlacement* p = form ? settings.slot(LAYOUT_Tag(form)) : nullptr;
    return p && p->Open;
}

void LAYOUT_SaveZOrder(MainSettings& settings, QMdiArea* mdi) {
    for (int n = 1; n <= MainSettings::SlotCount; ++n) settings.FormPlacement[n].Pos = -1;
    if (!mdi) return;
    // Listed from the bottom-most to the front-most: the list index is the stacking position.
    const QList<QMdiSubWindow*> children = mdi->subWindowList(QMdiArea::StackingOrder);
    for (int i = 0; i < children.size(); ++i)
        if (TFormPlacement* p = settings.slot(subWindowTag(children[i]))) p->Pos = i;
}

void LAYOUT_RestoreZOrder(const MainSettings& settings, QMdiArea* mdi) {
    if (!mdi) return;
    const QList<QMdiSubWindow*> children = mdi->subWindowList();
    auto childWithTag = [&](int tag) -> QMdiSubWindow* {
        for (QMdiSubWindow* c : children)
            if (subWindowTag(c) == tag) return c;
        return nullptr;
    };
    for (int pos = 0; pos < MainSettings::SlotCount; ++pos) {
        for (int n = 1; n <= MainSettings::SlotCount; ++n) {
            if (settings.FormPlacement[n].Pos != pos) continue;
            QMdiSubWindow* c = childWithTag(n);
            if (!c) continue;
            c->raise();
            if (c->isVisible()) mdi->setActiveSubWindow(c);
            break;
        }
    }
}

void LAYOUT_ActivateShownChild(QMdiArea* mdi) {
    if (!mdi) return;
    const QMdiSubWindow* active = mdi->activeSubWindow();
    if (active && active->isVisible() && !active->isMinimized()) return;
    const QList<QMdiSubWindow*> children = mdi->subWindowList(QMdiArea::StackingOrder);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->isVisible() && !(*it)->isMinimized()) {
            mdi->setActiveSubWindow(*it);
            // The focus goes with it: the window gives the focus back to where it was when
            // it becomes active, and a child holding the focus becomes the active one again.
            (*it)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void LAYOUT_RestoreColumns(const MainSettings& settings, QTreeView* list) {
    if (!list) return;
    const int tag = LAYOUT_Tag(list);
    if (tag < 1) return;
    const int columns = list->header()->count();
    for (int i = 0; i < columns; ++i)
        if (const int32_t* width = settings.columnWidth(tag, i)) list->setColumnWidth(i, *width);
}

void LAYOUT_SaveColumns(MainSettings& settings, QTreeView* list) {
    if (!list) return;
    const int tag = LAYOUT_Tag(list);
    if (tag < 1) return;
    const int columns = list->header()->count();
    const QVariantMap kept = list->property(KeptColumnsProperty).toMap();
    for (int i = 0; i < columns; ++i)
        if (int32_t* width = settings.columnWidth(tag, i))
            *width = kept.value(QString::number(i), list->columnWidth(i)).toInt();
}

void LAYOUT_KeepColumnWidth(QTreeView* list, int column, int width) {
    if (!list || column < 0) return;
    QVariantMap kept = list->property(KeptColumnsProperty).toMap();
    if (width < 0)
        kept.remove(QString::number(column));
    else
        kept.insert(QString::number(column), width);
    list->setProperty(KeptColumnsProperty, kept);
}

#include "listcolumns.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>

#include "layout.h"

namespace {

constexpr int kName = 0;
constexpr int kValue = 1;
constexpr int kUnit = 2;

class ListColumnFit : public QObject {
public:
    ListColumnFit(QTreeView* list, int unitMinimum)
        : QObject(list),
          m_list(list),
          m_headerArea(list->header()->viewport()),
          m_listArea(list->viewport()),
          m_unitMinimum(unitMinimum) {
        m_base[kValue] = list->columnWidth(kValue);
        m_base[kUnit] = std::max(list->columnWidth(kUnit), unitMinimum);
        connect(list->header(), &QHeaderView::sectionResized, this,
                [this](int section, int, int size) { sectionResized(section, size); });
        m_headerArea->installEventFilter(this);
        m_listArea->installEventFilter(this);
        if (QAbstractItemModel* model = list->model()) {
            connect(model, &QAbstractItemModel::dataChanged, this, &ListColumnFit::schedule);
            connect(model, &QAbstractItemModel::rowsInserted, this, &ListColumnFit::schedule);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &ListColumnFit::schedule);
            connect(model, &QAbstractItemModel::modelReset, this, &ListColumnFit::schedule);
            connect(model, &QAbstractItemModel::layoutChanged, this, &ListColumnFit::schedule);
        }
        keepBase(kValue);
        keepBase(kUnit);
        schedule();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_headerArea) {
            // A section resized while a mouse button is down on the header is the user's.
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
                m_userHand = true;
            else if (e->type() == QEvent::MouseButtonRelease)
                m_userHand = false;
        } else if (watched == m_listArea && e->type() == QEvent::Resize) {
            schedule();
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void sectionResized(int section, int size) {
        if ((section != kValue && section != kUnit) || m_fitting) return;
        if (section == kUnit && size < m_unitMinimum) setWidth(kUnit, m_unitMinimum);
        if (m_userHand) {
            m_byHand[section] = true;
            // The user's width is the one to keep: the settings take the shown width again.
            LAYOUT_KeepColumnWidth(m_list, section, -1);
        } else {
            m_base[section] = section == kUnit ? std::max(size, m_unitMinimum) : size;
            keepBase(section);
        }
        schedule();
    }

    // The settings keep the width the program set, not the fitted one, so the layout does not
    // change from run to run.
    void keepBase(int column) {
        if (!m_byHand[column]) LAYOUT_KeepColumnWidth(m_list, column, m_base[column]);
    }

    // Many cells change in one refresh: the widths are worked out once, when they are done.
    void schedule() {
        if (m_due) return;
        m_due = true;
        QTimer::singleShot(0, this, [this] {
            m_due = false;
            fit();
        });
    }

    void setWidth(int column, int width) {
        if (width == m_list->columnWidth(column)) return;
        m_fitting = true;
        m_list->setColumnWidth(column, width);
        m_fitting = false;
    }

    // The value and unit columns' widths in a list whose viewport is `room` wide (the names
    // take the rest).
    struct Widths {
        int value;
        int unit;
    };
    Widths widthsFor(int room, const ListColumnNeeds& need) const {
        const int least = m_list->header()->minimumSectionSize();
        int value = m_byHand[kValue] ? m_list->columnWidth(kValue)
                                     : std::max(m_base[kValue], std::min(need.value, room / 2));
        int unit = m_byHand[kUnit] ? m_list->columnWidth(kUnit) : m_base[kUnit];
        if (room - value - unit < need.name) {
            // Narrower than the widths set: the units give up the room they do not use, the
            // names keep theirs, up to half the list, and the values take what is left, as
            // much as their widest needs.
            if (!m_byHand[kUnit]) unit = std::min(unit, need.unit);
            int nameShare = std::min(need.name, room / 2);
            // The values keep their first characters too: a value cut to a few reads as none.
            // The names give way to them, down to their own first characters.
            const int valueStart = std::min(need.value, need.valueStart);
            if (room - unit - nameShare < valueStart)
                nameShare = std::max(std::min(need.nameStart, nameShare), room - unit - valueStart);
            if (!m_byHand[kValue]) {
                value = std::max(least, std::min(need.value, room - nameShare - unit));
                // The units give way before the values' first characters do.
                if (!m_byHand[kUnit] && value < valueStart)
                    value = std::max(value, std::min(valueStart, room - nameShare - least));
            }
            // Even that does not fit: the units too give way to the names' and values' share.
            if (!m_byHand[kUnit] && room - nameShare - value < unit)
                unit = std::max(least, room - nameShare - value);
        }
        return {value, unit};
    }

    void fit() {
        const ListColumnNeeds need = VIEW_ListColumnNeeds(m_list);
        keepWindowWide(need);
        const Widths w = widthsFor(m_list->viewport()->width(), need);
        setWidth(kValue, w.value);
        setWidth(kUnit, w.unit);
    }

    // The narrowest viewport in which the columns, shared as above, show the first characters
    // of every name and value (the whole room of the widest ones where none is narrower).
    int usableRoom(const ListColumnNeeds& need) const {
        const int nameStart = std::min(need.name, need.nameStart);
        const int valueStart = std::min(need.value, need.valueStart);
        const int whole = need.name + need.value + need.unit;
        for (int room = nameStart + valueStart; room < whole; ++room) {
            const Widths w = widthsFor(room, need);
            if (room - w.value - w.unit >= nameStart && w.value >= valueStart) return room;
        }
        return whole;
    }

    // The window holding the list wants the room for the widest name, value and unit side by
    // side in an arrangement, and needs, to stay usable, the room in which the columns keep
    // the first characters of every name and value. Both grow only while the list has rows,
    // so changing values do not make the arrangement follow each of them.
    void keepWindowWide(const ListColumnNeeds& need) {
        QWidget* window = m_list->parentWidget();
        if (!window) return;
        if (m_list->model() && m_list->model()->rowCount() > 0) {
            const int bar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                         m_list->verticalScrollBar());
            const int frame = 2 * m_list->frameWidth() + bar;
            m_neededWidth = std::max(m_neededWidth, need.name + need.value + need.unit + frame);
            m_usableWidth = std::max(m_usableWidth, usableRoom(need) + frame);
        } else {
            m_neededWidth = 0;
            m_usableWidth = 0;
        }
        LAYOUT_SetWantedSize(window, QSize(m_neededWidth, 0));
        LAYOUT_SetUsableSize(window, QSize(m_usableWidth, 0));
    }

    QTreeView* m_list;
    // Watched for the user's hand and the list's width; compared only, never called, since
    // they may send events while the list is being taken down.
    QObject* m_headerArea;
    QObject* m_listArea;
    int m_unitMinimum;
    int m_neededWidth = 0;
    int m_usableWidth = 0;
    int m_base[3] = {0, 0, 0};  // the widths the program set
    bool m_byHand[3] = {false, false, false};
    bool m_userHand = false;
    bool m_fitting = false;
    bool m_due = false;
};

}  // namespace

void VIEW_FitListColumns(QTreeView* list, int unitMinimum) {
    if (list && list->header()->count() >= 3) new ListColumnFit(list, unitMinimum);
}

ListColumnNeeds VIEW_ListColumnNeeds(const QTreeView* list) {
    const QAbstractItemView* view = list;  // the tree view keeps the size hints protected
    const QHeaderView* header = list->header();
    const auto widest = [&](int column) {
        return std::max(view->sizeHintForColumn(column), header->sectionSizeHint(column));
    };
    ListColumnNeeds need{widest(kName), widest(kValue), widest(kUnit), 0, 0};
    // Every row counts, not only those in sight, and so do the first characters of each
    // row's name and value, as wide as the cell shows them (the whole text where that is not
    // wider). Some units pad their values with leading blanks (the identification's fields):
    // in the right-aligned cell the blanks take room but show nothing, so a value's characters
    // are counted after them (a name's leading blanks indent the error list's entries and
    // count). The cell cuts a text as the font metrics' elided text does, which keeps a
    // character only while it ends short of the room left beside the ellipsis: the width is
    // the one it keeps them in, not only their glyphs' width.
    const QFontMetrics fm(list->font());
    const auto startWidth = [&](const QModelIndex& index, int chars, int indent, bool padded) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) return 0;
        const int whole = fm.horizontalAdvance(text);
        const int padding = view->sizeHintForIndex(index).width() - whole;
        int blanks = 0;
        while (padded && blanks < text.size() && text.at(blanks).isSpace()) ++blanks;
        const int shown = blanks + chars;
        if (text.size() <= shown) return indent + padding + whole;
        int start = fm.horizontalAdvance(text.left(shown) + QChar(0x2026));
        while (start < whole && fm.elidedText(text, Qt::ElideRight, start).size() <= shown) ++start;
        return indent + padding + std::min(whole, start);
    };
    const auto cellWidth = [&](const QModelIndex& index, int indent) {
        return indent + view->sizeHintForIndex(index).width();
    };
    const QAbstractItemModel* model = list->model();
    const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent,
                                                                  int indent) {
        if (!model) return;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex name = model->index(row, kName, parent);
            const QModelIndex value = model->index(row, kValue, parent);
            need.name = std::max(need.name, cellWidth(name, indent));
            need.value = std::max(need.value, cellWidth(value, 0));
            need.unit = std::max(need.unit, cellWidth(model->index(row, kUnit, parent), 0));
            need.nameStart =
                std::max(need.nameStart, startWidth(name, ListNameStartChars, indent, false));
            need.valueStart =
                std::max(need.valueStart, startWidth(value, ListValueStartChars, 0, true));
            walk(name, indent + list->indentation());
        }
    };
    walk(QModelIndex(), 0);
    return need;
}

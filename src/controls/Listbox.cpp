/*
 * Keeps a single-choice, multi-column list on top of QTreeWidget. User clicks arrive through the
 * selection signal and changes by code through the row methods; both end in choiceMayHaveChanged,
 * which compares the chosen index with lastIndex_ and raises Change on a difference. Column
 * widths, alignments and offsets live in vectors set up by SetColumns, so that must run before the
 * column setters have any effect. The delegate reads the offsets back from the list each time it
 * paints a cell.
 */
#include "controls/Listbox.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Draws a cell's background and selection in place and its text shifted by the
// column's offset.
class OffsetDelegate : public QStyledItemDelegate {
public:
    // The list is also the delegate's parent and so deletes it; list_ does not outlive its target.
    explicit OffsetDelegate(Listbox* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int dx = list_->ColumnAlignmentOffset(index.column());
        if (dx == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // Where the style puts the text, within the margin it keeps from the
        // cell's edges, then moved by the offset.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                                   .adjusted(margin, 0, -margin, 0)
                                   .translated(dx, 0);
        const QString text = opt.text;
        // With the text taken out, the style draws only the background, selection and other cell
        // parts. The text is drawn separately below, since shifting the whole cell would move its
        // background too.
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const bool selected = opt.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->setFont(opt.font);
        // Shifted text is cut at the cell's edge, so it cannot run into the neighbouring column.
        painter->setClipRect(opt.rect);
        style->drawItemText(painter, textRect, static_cast<int>(opt.displayAlignment), opt.palette,
                            opt.state.testFlag(QStyle::State_Enabled), text,
                            selected ? QPalette::HighlightedText : QPalette::Text);
        painter->restore();
    }

private:
    const Listbox* list_;
};

}  // namespace

Listbox::Listbox(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    // A scroll bar that is always there keeps the viewport's width the same however many rows are
    // added, so the columns do not jump.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    // The last column takes whatever width fitColumns leaves over.
    header()->setStretchLastSection(true);
    setItemDelegate(new OffsetDelegate(this));
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { choiceMayHaveChanged(); });
}

// Alignments and offsets start again at left and 0, so settings made for earlier columns are lost.
// Rows already in the list keep the alignment stored in their items.
void Listbox::SetColumns(const std::vector<std::string>& headings, const std::vector<int32_t>& percents) {
    setColumnCount(static_cast<int>(headings.size()));
    QStringList labels;
    for (const std::string& h : headings) labels << QString::fromStdString(h);
    setHeaderLabels(labels);
    percents_ = percents;
    alignments_.assign(headings.size(), Qt::AlignLeft | Qt::AlignVCenter);
    offsets_.assign(headings.size(), 0);
    fitColumns();
}

// The last column is left out because it stretches. With a viewport of 201 pixels and 55%, 45%,
// the first gets 201 * 55 / 100 = 110 and the last the remaining 91, so rounding down leaves no
// gap.
void Listbox::fitColumns() {
    const int width = viewport()->width();
    for (size_t c = 0; c + 1 < percents_.size(); ++c)
        setColumnWidth(static_cast<int>(c), width * percents_[c] / 100);
}

// Aiming at the row's first column keeps a click on a far column from scrolling sideways; the
// reset undoes any shift that still happened.
void Listbox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTreeWidget::scrollTo(index.siblingAtColumn(0), hint);
    horizontalScrollBar()->setValue(0);
}

void Listbox::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    fitColumns();
}

void Listbox::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    emit GotFocus();
}

int32_t Listbox::ListCount() const { return topLevelItemCount(); }

// Selection, not the current item, counts as the choice, so a list that merely has the focus still
// gives -1.
int32_t Listbox::ListIndex() const {
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : indexOfTopLevelItem(chosen.front());
}

// A row outside the list means no choice. The selection signal may already have reported the
// change; the closing call then finds lastIndex_ up to date, so Change is not raised twice.
void Listbox::SetListIndex(int32_t row) {
    if (row < 0 || row >= ListCount()) {
        clearSelection();
    } else {
        QTreeWidgetItem* item = topLevelItem(row);
        setCurrentItem(item);
        item->setSelected(true);
    }
    choiceMayHaveChanged();
}

void Listbox::AddRow(const std::string& firstColumn) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, QString::fromStdString(firstColumn));
    // Alignment is stored in each item, so a new row must be given what SetColumnAlignment set
    // before it existed.
    for (int c = 0; c < columnCount() && c < static_cast<int>(alignments_.size()); ++c)
        item->setTextAlignment(c, alignments_[static_cast<size_t>(c)]);
}

// An unknown row reads as an empty text, just like an empty cell.
std::string Listbox::Cell(int32_t row, int32_t column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column).toStdString() : std::string();
}

void Listbox::SetCell(int32_t row, int32_t column, const std::string& text) {
    if (QTreeWidgetItem* item = topLevelItem(row)) item->setText(column, QString::fromStdString(text));
}

void Listbox::RemoveRow(int32_t row) {
    // The view would choose a neighbour of a removed chosen row; the list's
    // rule is that no row is chosen then.
    quiet_ = true;
    if (row == ListIndex()) {
        clearSelection();
        setCurrentItem(nullptr);
    }
    // Taking the item hands its ownership over, so it is deleted here. A row outside the list
    // gives a null pointer, and deleting that does nothing.
    delete takeTopLevelItem(row);
    quiet_ = false;
    choiceMayHaveChanged();
}

void Listbox::DeleteAllRows() {
    // One Change at most for the whole emptying.
    quiet_ = true;
    clear();
    quiet_ = false;
    choiceMayHaveChanged();
}

void Listbox::SetColumnAlignment(int32_t column, Qt::Alignment alignment) {
    if (column < 0 || static_cast<size_t>(column) >= alignments_.size()) return;
    alignments_[static_cast<size_t>(column)] = alignment | Qt::AlignVCenter;
    // Existing rows are updated here; later ones get the same value in AddRow.
    for (int r = 0; r < ListCount(); ++r) topLevelItem(r)->setTextAlignment(column, alignments_[static_cast<size_t>(column)]);
}

void Listbox::SetColumnAlignmentOffset(int32_t column, int32_t offset) {
    if (column < 0 || static_cast<size_t>(column) >= offsets_.size()) return;
    offsets_[static_cast<size_t>(column)] = offset;
    // The offset is not part of any item, so the view has to be asked to repaint.
    viewport()->update();
}

int32_t Listbox::ColumnAlignmentOffset(int32_t column) const {
    if (column < 0 || static_cast<size_t>(column) >= offsets_.size()) return 0;
    return offsets_[static_cast<size_t>(column)];
}

void Listbox::choiceMayHaveChanged() {
    if (quiet_) return;
    const int32_t now = ListIndex();
    if (now == lastIndex_) return;
    // Stored before the signal, so a handler that sets the row again compares against the present
    // choice.
    lastIndex_ = now;
    emit Change();
}

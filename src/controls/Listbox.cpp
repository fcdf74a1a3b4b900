#include "controls/Listbox.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>

Listbox::Listbox(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { choiceMayHaveChanged(); });
}

void Listbox::SetColumns(const std::vector<std::string>& headings, const std::vector<int32_t>& percents) {
    setColumnCount(static_cast<int>(headings.size()));
    QStringList labels;
    for (const std::string& h : headings) labels << QString::fromStdString(h);
    setHeaderLabels(labels);
    percents_ = percents;
    alignments_.assign(headings.size(), Qt::AlignLeft | Qt::AlignVCenter);
    fitColumns();
}

void Listbox::fitColumns() {
    const int width = viewport()->width();
    for (size_t c = 0; c + 1 < percents_.size(); ++c)
        setColumnWidth(static_cast<int>(c), width * percents_[c] / 100);
}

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

int32_t Listbox::ListIndex() const {
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : indexOfTopLevelItem(chosen.front());
}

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
    for (int c = 0; c < columnCount() && c < static_cast<int>(alignments_.size()); ++c)
        item->setTextAlignment(c, alignments_[static_cast<size_t>(c)]);
}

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
    for (int r = 0; r < ListCount(); ++r) topLevelItem(r)->setTextAlignment(column, alignments_[static_cast<size_t>(column)]);
}

void Listbox::choiceMayHaveChanged() {
    if (quiet_) return;
    const int32_t now = ListIndex();
    if (now == lastIndex_) return;
    lastIndex_ = now;
    emit Change();
}

#pragma once
// A list of rows in columns with a heading row that cannot be clicked (the rows
// keep the order the window gives them); one row can be chosen, or none.
// Change is raised whenever the chosen row changes: by a click, and also when
// code sets ListIndex, removes the chosen row or empties the list. Setting the
// row already chosen raises nothing.
#include <QTreeWidget>
#include <cstdint>
#include <string>
#include <vector>

class Listbox : public QTreeWidget {
    Q_OBJECT

public:
    explicit Listbox(QWidget* parent = nullptr);

    // Headings and column widths in percent of the list's width ("55%, 45%").
    void SetColumns(const std::vector<std::string>& headings, const std::vector<int32_t>& percents);
    int32_t ListCount() const;
    int32_t ListIndex() const;
    void SetListIndex(int32_t row);
    void AddRow(const std::string& firstColumn);
    std::string Cell(int32_t row, int32_t column) const;
    void SetCell(int32_t row, int32_t column, const std::string& text);
    void RemoveRow(int32_t row);
    void DeleteAllRows();
    void SetColumnAlignment(int32_t column, Qt::Alignment alignment);
    // The column's text moved this many pixels sideways from where its
    // alignment puts it (negative to the left); the row's background stays.
    void SetColumnAlignmentOffset(int32_t column, int32_t offset);
    int32_t ColumnAlignmentOffset(int32_t column) const;

    // Rows scroll into view up and down only: the columns always fill the width.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void Change();
    void GotFocus();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void fitColumns();
    void choiceMayHaveChanged();
    std::vector<int32_t> percents_;
    std::vector<Qt::Alignment> alignments_;
    std::vector<int32_t> offsets_;
    int32_t lastIndex_ = -1;
    bool quiet_ = false;
};

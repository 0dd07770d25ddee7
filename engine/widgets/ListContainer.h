#pragma once
// Rows of a list made from a template and pooled in order: Row(i) returns row i, creating
// it from the factory (and any missing row before it) when missing; Trim(count) hides the
// rows from count on; Clear() destroys them all. A screen fills a list by calling Row(i)
// for each item and then Trim(n), so rows are reused in order from one fill to the next.
// Filling n rows in order costs time linear in n.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class ListContainer {
public:
    using RowFactory = std::function<QWidget*(QWidget* parent)>;

    ListContainer(QWidget* container, RowFactory factory);

    QWidget* Row(int index);
    // Row(index) in two steps: the row made or found as Row does, but left as it is (a new row
    // hidden), then shown. A caller that fills a row between the two saves Qt a layout request
    // per row while every new row still has its first events queued.
    QWidget* Prepare(int index);
    void Show(int index);
    QWidget* At(int index) const;  // row index as it is (shown or not), or nullptr
    void Trim(int count);
    void Clear();
    int RowCount() const;      // rows made and alive
    int VisibleCount() const;  // rows shown
    QWidget* Container() const { return _container; }

private:
    void Place(QWidget* row, int index);
    QPointer<QWidget> _container;
    RowFactory _factory;
    std::vector<QPointer<QWidget>> _rows;
    std::shared_ptr<int> _firstMissing;  // rows before it are alive; shared with their destroyed watch
};

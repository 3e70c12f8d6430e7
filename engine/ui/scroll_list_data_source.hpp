#pragma once
// What a RecyclingScrollList asks of whoever owns its data. Sizes are widths in canvas units.
class RecyclingScrollList;
class ScrollCellView;

class IScrollListDataSource {
public:
    virtual ~IScrollListDataSource() = default;
    virtual int GetNumberOfCells(RecyclingScrollList& list) = 0;
    virtual float GetCellViewSize(RecyclingScrollList& list, int dataIndex) = 0;
    // A cell filled in for `dataIndex`, normally taken with list.GetCellView(template).
    virtual ScrollCellView* GetCellView(RecyclingScrollList& list, int dataIndex, int cellIndex) = 0;
};

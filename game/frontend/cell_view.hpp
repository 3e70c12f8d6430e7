#pragma once
// A page cell of the level picker's scroll list; handing it a page sets up its level slots.
#include "engine/ui/scroll_cell_view.hpp"
#include "game/frontend/data.hpp"

class CellView : public ScrollCellView {
public:
    // Gives the page to the ContentController on the same object.
    void SetData(const Data& data);
};

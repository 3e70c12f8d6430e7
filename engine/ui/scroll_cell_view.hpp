#pragma once
// Base of the cells a RecyclingScrollList shows. A game cell derives from it and fills itself in when
// its data source hands it out. Cells are reused only for templates of the same identifier.
#include <string>

#include "engine/core/component.hpp"

class ScrollCellView : public Component {
public:
    std::string cellIdentifier;  // the template object's name when left empty
    // Set by the list each time the cell is shown.
    int dataIndex = -1;
    int cellIndex = -1;
};

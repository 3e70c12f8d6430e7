/*
 * Forwards a page to the ContentController beside it, or does nothing without one.
 */
#include "game/frontend/cell_view.hpp"

#include "engine/core/core.hpp"
#include "game/frontend/content_controller.hpp"

void CellView::SetData(const Data& data) {
    if (auto* content = gameObject()->GetComponent<ContentController>()) content->SetPage(data.Page);
}

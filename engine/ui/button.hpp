#pragma once
// A push button: its click actions run when a press is released over it while it is interactable.
// Pointer down and up are virtual (through Selectable) so a game button can add its own reaction.
#include "engine/input/listener_list.hpp"
#include "engine/ui/selectable.hpp"

class Button : public Selectable, public IPointerClickHandler {
public:
    ListenerList<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
    // Runs the click actions as a tap would (keyboard confirm, the autoplay bot); false when not interactable.
    bool Press();
};

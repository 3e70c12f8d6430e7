#pragma once
// An editor aid: inside the editor, an object left at the top of the scene files itself under the
// object named ParentName, once. In the game itself it does nothing.
#include <string>

#include "engine/core/core.hpp"

class FindParent : public Component {
public:
    std::string ParentName;
    bool alreadyPlaced = false;

    void Awake() override;
};

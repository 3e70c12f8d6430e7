#pragma once
// A caption that names the level being played ("LEVEL 7") each time it is shown: the pause screen's
// level display, which is built before the level is known.
#include <string>

#include "engine/core/core.hpp"
#include "engine/ui/text.hpp"

class LevelCaption : public Component {
public:
    Ref<Text> caption;
    std::string prefix = "LEVEL ";

    // Reads the level from the running match controller.
    void OnEnable() override;
};

#pragma once
// The level builder as the match sees it: the component on the arena scene's "Level Deserialize"
// object that builds a level record into the scene and starts the match.
struct SceneData;

class ILevelBuilder {
public:
    virtual ~ILevelBuilder() = default;
    // Builds the level within this call; an absent record builds nothing.
    virtual void Init(const SceneData* data) = 0;
};

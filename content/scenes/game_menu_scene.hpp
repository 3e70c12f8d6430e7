#pragma once
// The main menu scene "GameMenu": play (on to the level picker), play the current level, the sound
// switch, the settings popup and the rating button, over the title backdrop.
void RegisterGameMenuScene();

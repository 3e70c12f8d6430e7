#pragma once
// The tutorial scene "Tutorial": a small arena with the player's tank and two practice targets that
// neither move nor fire, the on-screen controls, and the lessons on top (drive, aim, fire) with the
// hand that shows how to steer, a skip button and, at the end, the way on to level 1.
void RegisterTutorialScene();

#pragma once
// The two volume controls a player sets apart: music and every other sound.
enum class SoundBus { Effects, Music };

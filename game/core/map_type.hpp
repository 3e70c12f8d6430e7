#pragma once
// The arena base of a data level. The level file may hold other integers; the builder treats
// every value but Small as Medium.
enum class MapType : int { Small = 0, Medium = 1 };

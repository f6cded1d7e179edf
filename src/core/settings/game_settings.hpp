#pragma once
// Switches fixed when the game is built.

struct GameSettings {
#ifdef BRUSHWORK_ZODO
    // The demonstration edition: scene "Main_zodo", large money, buy quantity 100.
    static constexpr bool isZodo = true;
#else
    static constexpr bool isZodo = false;
#endif
};

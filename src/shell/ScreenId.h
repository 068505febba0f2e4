#pragma once
// Every screen of the game, by the name the window and the week's chain know it.

namespace vp {

enum class ScreenId {
    None,
    Title,    // Form1
    About,    // Form2
    Intro,    // Form3
    NewGame,  // Form4
    Office,   // Form5
    Save,     // Form30
    Load,     // Form31
    Settings, // Form33
};

} // namespace vp

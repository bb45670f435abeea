#pragma once

// The colours of a picture, as "#rrggbb". Nothing is told by colour alone: a
// negative estimate has its minus sign and is bold, a fictitious line its
// name in italics and its shading, the cycle its line and signs.
struct PictureColours {
    const char* background;
    const char* ink;       // grid, texts, the cycle
    const char* negative;  // a negative estimate, at least 4.5 : 1 on the background
    const char* shade;     // a fictitious row or column
};

inline constexpr PictureColours LightPictureColours{"#ffffff", "#000000", "#b3261e", "#e6e6e6"};
inline constexpr PictureColours DarkPictureColours{"#1e1e1e", "#f0f0f0", "#ff8a80", "#3a3a3a"};

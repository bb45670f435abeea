#pragma once

// The fonts that the programs carry, built in from Debian's fonts-liberation2
// so that what they show and print looks the same wherever they run: Liberation
// Sans (Regular and Bold) for the forms and the printed headings, Liberation Mono
// (Regular) for the printed lines of a report, whose columns line up only in a
// fixed-pitch font.
inline constexpr char SansFamily[] = "Liberation Sans";
inline constexpr char MonoFamily[] = "Liberation Mono";

// Adds the carried faces to the application's fonts; needs a QGuiApplication.
// Added once the system's fonts are known, they take the place of the system's
// faces of the same names, which may be other versions.
void LoadCarriedFonts();

#pragma once
// Grid sizes kept in the settings are in the program's own units, those of its 9 pt font. A larger
// application font shows each of them widened by the font's ratio to 9 pt, so a caption keeps the
// room it has at 9 pt; what the grid shows goes back into those units, and a width the user left
// alone comes back exactly as it was stored.

namespace wex {

// The application font's size over 9 pt; 1 for a font sized in pixels.
double GridFontScale();

int ShownGridSize(int stored, double scale);
int UnscaledGridSize(int shown, double scale);
// `stored` is what the grid was given; it stays when `shown` is still what it showed.
int StoredGridSize(int shown, int stored, double scale);

}  // namespace wex

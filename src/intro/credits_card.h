// The credits card: a small badge naming the tool the setup was made with, saved beside the
// intro pictures for the intro to show. Made anew on every run; it stays after the setup ends.
#pragma once

namespace intro {

// What the card names: the compiler the setup is built with, and a line about it. Both fit the
// card at 96 pixels per inch.
inline constexpr char kToolName[] = "mingw-w64";
inline constexpr char kToolSlogan[] = "GCC for Windows";

// Writes the card, 120 x 60 pixels in 24 bits, as "pic_004.bmp" into the intro folder,
// replacing an earlier one. Nothing is reported; without the file the intro shows no card.
void DrawCreditsCard();

}  // namespace intro

// The block-letter logo of the title screen: the word "BRAVIK" on rows 6 to 10, columns 20
// to 56, on the raised grey panel.
//
// Each letter is drawn from bars and stems, every one framed by a bright edge on its left and a
// dark edge on its right, so the letters stand out of the panel. Each row of the logo has its
// own glyph and colours, shading the letters from light cyan at the top to blue at the feet.
#ifndef GENERATOR_RUN_TITLE_LOGO_H_
#define GENERATOR_RUN_TITLE_LOGO_H_

#include "screen/text_screen.h"

namespace bbs {

inline constexpr int kLogoTop = 6;
inline constexpr int kLogoRows = 5;
inline constexpr int kLogoLeft = 20;
inline constexpr int kLogoWidth = 37;

// Draws the logo over the panel; blanks of the picture leave the panel as it is.
void DrawTitleLogo(TextScreen& screen);

}  // namespace bbs

#endif  // GENERATOR_RUN_TITLE_LOGO_H_

// Where a framed box stands on the 80x25 grid: its upper edge on row top, its inside on rows
// top + 1 to bottom and its lower edge on row bottom + 1; its left edge in column left, width
// columns inside and its right edge in column left + width + 1.
#ifndef SCREEN_FRAME_RECT_H_
#define SCREEN_FRAME_RECT_H_

namespace bbs {

struct FrameRect {
  int top;
  int left;
  int bottom;
  int width;
};

}  // namespace bbs

#endif  // SCREEN_FRAME_RECT_H_

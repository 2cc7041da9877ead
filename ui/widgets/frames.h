#pragma once

class QFrame;

namespace vantrelrec {

// Keeps every edge of `frame`'s one-pixel outline drawn at a fractional
// scale (1.5 device pixels to a pixel, say). There the style draws each edge
// as a thin line that lands between device pixels, outside the frame's own
// pixels or under its scrolled contents, and edges go missing; this fills
// each edge anew as a strip one pixel wide, in the colour the style gives
// it, which always covers a whole row of device pixels the frame owns. At a
// whole scale the style's frame stays as it is.
void keepFrameEdgesWhole(QFrame* frame);

}  // namespace vantrelrec

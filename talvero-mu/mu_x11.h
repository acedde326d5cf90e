// The render backend: microui measures text through the two callbacks,
// and once a frame its command list is painted with Xft into the back
// buffer and shown in the window.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xft/Xft.h>

#include "microui.h"

// binds the backend to the open display and window; opens the font or
// ends the program
void mux_init(Display *dpy, Window win, const char *font);
// advance of the first len bytes of str (all of it when len < 0)
int mux_text_width(mu_Font font, const char *str, int len);
// ascent plus descent
int mux_text_height(mu_Font font);
// paints ctx's commands over bg into a width x height back buffer, shows
// it and, with MUX_DUMP set, writes the snapshot and exits
void mux_present(mu_Context *ctx, int width, int height, mu_Color bg);

// microui's 8-bit channels widened to Xft's 16-bit ones
void xft_of(mu_Color c, XftColor *out);
// a clip rectangle kept inside a bw x bh buffer; empty when nothing is left
XRectangle clip_of(mu_Rect r, int bw, int bh);

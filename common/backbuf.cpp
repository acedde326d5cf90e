#include "backbuf.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

XftDraw *xd;

static Display *dpy;
static Window win;
static Visual *vis;
static Colormap cmap;
static GC gc;
static Pixmap buf;
static int bufw, bufh;

void
buf_init(Display *d, Window w, Visual *v, Colormap c, GC g)
{
	dpy = d;
	win = w;
	vis = v;
	cmap = c;
	gc = g;
	buf = 0;
	xd = nullptr;
	bufw = bufh = 0;
}

void
buf_fit(int width, int height)
{
	if (buf && width == bufw && height == bufh)
		return;
	// the drawable goes before its pixmap, and comes after the new one
	if (xd) {
		XftDrawDestroy(xd);
		xd = nullptr;
	}
	if (buf) {
		XFreePixmap(dpy, buf);
		buf = 0;
	}
	buf = XCreatePixmap(dpy, win, width, height, DefaultDepth(dpy, DefaultScreen(dpy)));
	xd = XftDrawCreate(dpy, buf, vis, cmap);
	bufw = width;
	bufh = height;
}

void
buf_show(int width, int height)
{
	// the GC keeps graphics exposures on: each copy brings one NoExpose
	XCopyArea(dpy, buf, win, gc, 0, 0, width, height, 0, 0);
}

void
buf_dump(const dump_msgs &m, int width, int height)
{
	const char *name = getenv(m.var);
	if (!name)
		return;
	// read from the pixmap, so hidden parts of the window come out whole
	XImage *img = XGetImage(dpy, buf, 0, 0, width, height, AllPlanes, ZPixmap);
	if (!img) {
		fprintf(stderr, m.readfail, name);
		exit(1);
	}
	FILE *f = fopen(name, "wb");
	if (!f) {
		fprintf(stderr, m.cantwrite, name);
		exit(1);
	}
	fprintf(f, "P6\n%d %d\n255\n", width, height);
	std::vector<unsigned char> line(3 * (size_t)width);
	for (int y = 0; y < height; y++) {
		for (int x = 0; x < width; x++) {
			unsigned long p = XGetPixel(img, x, y);
			line[3 * x] = p >> 16 & 0xff;
			line[3 * x + 1] = p >> 8 & 0xff;
			line[3 * x + 2] = p & 0xff;
		}
		fwrite(line.data(), 1, line.size(), f);
	}
	// a full disk must not pass for a written picture
	bool bad = ferror(f);
	bad |= fclose(f) != 0;
	XDestroyImage(img);
	if (bad) {
		fprintf(stderr, m.cantwrite, name);
		exit(1);
	}
	fprintf(stderr, m.wrote, name, width, height);
	exit(0);
}

// talvero-mu: browse a year of the calendar that the engine computes,
// choosing the year and how the readings are named
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "csv.h"
#include "mu_x11.h"
#include "talvero-mu.h"

namespace {

mu_Context *ctx;
int fw = 1000, fh = 700; // the frame size, following the window's
bool running;

void
quit()
{
	running = false;
}

void
down()
{
	if (sel < nrows - 1)
		sel++;
}

void
up()
{
	if (sel > 0)
		sel--;
}

constexpr struct {
	KeySym sym;
	void (*fn)();
} keys[] = {
	{XK_q, quit},
	{XK_Down, down},
	{XK_Up, up},
};

void
keypress(XEvent *e)
{
	// the unshifted symbol, so Shift+q quits as well
	KeySym sym = XLookupKeysym(&e->xkey, 0);
	for (const auto &k : keys)
		if (k.sym == sym)
			k.fn();
}

void
bpress(XEvent *e)
{
	unsigned b = e->xbutton.button;
	if (b == Button4)
		mu_input_scroll(ctx, 0, -30);
	else if (b == Button5)
		mu_input_scroll(ctx, 0, 30);
	else if (b >= Button1 && b <= Button3)
		mu_input_mousedown(ctx, e->xbutton.x, e->xbutton.y, MU_MOUSE_LEFT);
}

void
brelease(XEvent *e)
{
	unsigned b = e->xbutton.button;
	if (b >= Button1 && b <= Button3)
		mu_input_mouseup(ctx, e->xbutton.x, e->xbutton.y, MU_MOUSE_LEFT);
}

void
motion(XEvent *e)
{
	mu_input_mousemove(ctx, e->xmotion.x, e->xmotion.y);
}

void
configure(XEvent *e)
{
	fw = e->xconfigure.width;
	fh = e->xconfigure.height;
}

// KeyRelease, Expose, NoExpose and the rest: every frame repaints anyway
constexpr struct {
	int type;
	void (*fn)(XEvent *);
} handlers[] = {
	{KeyPress, keypress},
	{ButtonPress, bpress},
	{ButtonRelease, brelease},
	{MotionNotify, motion},
	{ConfigureNotify, configure},
};

void
handle(XEvent *e)
{
	for (const auto &h : handlers)
		if (h.type == e->type)
			h.fn(e);
}

} // namespace

int
main()
{
	Display *dpy = XOpenDisplay(nullptr);
	if (!dpy) {
		fprintf(stderr, "cannot open display\n");
		return 1;
	}
	int s = DefaultScreen(dpy);
	Window win = XCreateSimpleWindow(dpy, RootWindow(dpy, s), 0, 0, fw, fh, 0, BlackPixel(dpy, s),
					 BlackPixel(dpy, s));
	XStoreName(dpy, win, "talvero-mu");
	XSelectInput(dpy, win,
		     KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
			     ExposureMask | StructureNotifyMask);
	XMapWindow(dpy, win);
	mux_init(dpy, win, "Terminus:pixelsize=20:antialias=false");
	ctx = (mu_Context *)malloc(sizeof *ctx);
	if (!ctx) {
		fprintf(stderr, "talvero-mu: out of memory\n");
		return 1;
	}
	mu_init(ctx);
	ctx->text_width = mux_text_width;
	ctx->text_height = mux_text_height;
	reload();
	do {
		running = true;
		XEvent ev;
		// everything queued acts, also what came in behind a q
		while (XPending(dpy)) {
			XNextEvent(dpy, &ev);
			handle(&ev);
		}
		ui(ctx, fw, fh);
		mux_present(ctx, fw, fh, mu_color(20, 20, 20, 255));
		XFlush(dpy);
		timespec ts = {0, 16000000};
		nanosleep(&ts, nullptr);
	} while (running);
	XCloseDisplay(dpy);
	return 0;
}

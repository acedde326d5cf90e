#include "talvero-x.h"

#include "backbuf.h"
#include "csv.h"

#include <X11/Xft/Xft.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int cur;
Display *dpy;
Window win;

namespace {

/* ---- state ---- */

int scr;
Visual *vis;
Colormap cmap;
GC gc;
XftFont *fnt, *fnt_big;
int ww, wh;  // the size of the paint under way
int cw, rh;  // grid column width and week-row height

constexpr const char *font_pat = "Terminus:pixelsize=20:antialias=false";
constexpr const char *font_big_pat = "Terminus:pixelsize=20:style=Bold:antialias=false";

constexpr dump_msgs msgs = {
	"TX_DUMP",
	"TX_DUMP: cannot write %s\n",
	"TX_DUMP: cannot write %s\n",
	"TX_DUMP: wrote %s (%dx%d)\n",
};

/* ---- colours ---- */

enum { BG, DIM, FG, RING_OUT, RING_IN, SEP, NFIXED };

constexpr const char *fixed[NFIXED] = {
	"#141414", // page background
	"#8a8a8a", // heading, weekday headings, footer line 2
	"#e8e8e8", // footer lines 1, 3 and 4
	"#1a1a1a", // outer current-day ring
	"#ffd24a", // inner current-day ring
	"#3a3a3a", // footer separator
};

struct shade {
	const char *name; // null: every other name
	const char *bg, *fg;
};

constexpr shade palette[] = {
	{"white", "#f7f5ef", "#1a1a1a"},
	{"red", "#b03030", "#ffffff"},
	{"violet", "#5a3a78", "#ffffff"},
	{"green", "#2f6b3a", "#ffffff"},
	{"black", "#202020", "#e0e0e0"},
	{"rose", "#d9a0b0", "#1a1a1a"},
	{nullptr, "#808080", "#ffffff"},
};
constexpr int NSHADES = sizeof palette / sizeof palette[0];

constexpr const char *dow_headings[7] = {
	"Dom", "Fer II", "Fer III", "Fer IV", "Fer V", "Fer VI", "Sab",
};

// Sakamoto's month offsets, January first
constexpr int offset[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

// resolved once: on visuals other than TrueColor each one holds a colormap cell
XftColor col[NFIXED];
XftColor cell_bg[NSHADES], cell_fg[NSHADES];

void
alloc(const char *name, XftColor *c)
{
	XftColorAllocName(dpy, vis, cmap, name, c);
}

int
shade_of(const char *name)
{
	int i = 0;
	while (palette[i].name && strcmp(palette[i].name, name))
		i++;
	return i;
}

/* ---- text ---- */

// the end of the character that starts at byte n; a cut never splits one
int
next(const char *s, int n)
{
	n++;
	while ((s[n] & 0xc0) == 0x80)
		n++;
	return n;
}

int
width(XftFont *f, const char *s, int n)
{
	XGlyphInfo g;
	XftTextExtentsUtf8(dpy, f, (const FcChar8 *)s, n, &g);
	return g.xOff;
}

// the longest prefix of s, at most len bytes, no wider than max; the
// advances add up, so each character is measured once
int
fit(XftFont *f, const char *s, int len, int max)
{
	int n = 0, w = 0;
	while (n < len) {
		int e = next(s, n);
		w += width(f, s + n, e - n);
		if (w > max)
			break;
		n = e;
	}
	return n;
}

void
text(XftColor *c, XftFont *f, int x, int y, const char *s, int max)
{
	int n = fit(f, s, strlen(s), max);
	if (n > 0)
		XftDrawStringUtf8(xd, c, f, x, y, (const FcChar8 *)s, n);
}

// s in at most lines lines of at most max pixels, broken after a word where
// one fits, else inside it; the spaces at a break are dropped
void
wrap(XftColor *c, int x, int y, const char *s, int max, int lines)
{
	for (int k = 0; k < lines && *s; k++, y += fnt->ascent + fnt->descent) {
		int n = 0, w = 0, brk = 0;
		while (s[n]) {
			int e = next(s, n);
			w += width(fnt, s + n, e - n);
			if (w > max)
				break;
			n = e;
			if (s[n] == ' ' || !s[n])
				brk = n;
		}
		int len = brk ? brk : n;
		if (len)
			XftDrawStringUtf8(xd, c, fnt, x, y, (const FcChar8 *)s, len);
		s += len;
		while (*s == ' ')
			s++;
	}
}

/* ---- drawing ---- */

void
ring(XftColor *c, int x, int y, int w, int h)
{
	for (int k = 0; k < 3; k++) {
		XftDrawRect(xd, c, x + k, y + k, w - 2 * k, 1);
		XftDrawRect(xd, c, x + k, y + h - 1 - k, w - 2 * k, 1);
		XftDrawRect(xd, c, x + k, y + k, 1, h - 2 * k);
		XftDrawRect(xd, c, x + w - 1 - k, y + k, 1, h - 2 * k);
	}
}

// the integer at byte off of s, read as atoi reads it; false when s ends
// before that byte
bool
num_at(const char *s, size_t off, int *v)
{
	if (strnlen(s, off + 1) <= off)
		return false;
	long n = strtol(s + off, nullptr, 10);
	*v = n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : (int)n;
	return true;
}

void
cell(int i, int x0, int y0)
{
	// a cell off the page is not drawn: X coordinates are 16 bits
	if (x0 >= ww || y0 >= wh)
		return;
	const row &r = rows[i];
	int s = shade_of(r.field[10]);
	XftColor *bg = &cell_bg[s], *fg = &cell_fg[s];
	XftDrawRect(xd, bg, x0, y0, cw - 2, rh - 2);
	if (i == cur) {
		ring(&col[RING_OUT], x0, y0, cw - 2, rh - 2);
		ring(&col[RING_IN], x0 + 3, y0 + 3, cw - 8, rh - 8);
	}
	int d;
	if (day_of(i, &d)) {
		char num[8];
		snprintf(num, sizeof num, "%d", d);
		text(fg, fnt_big, x0 + 6, y0 + fnt_big->ascent + 4, num, cw / 3);
	}
	int l = fnt->ascent + fnt->descent, lb = fnt_big->ascent + fnt_big->descent;
	if (!strcmp(r.field[8], "class-1")) {
		// drawn over the rings where they meet
		int a = width(fnt, "I", 1);
		XftDrawRect(xd, fg, x0 + cw - a - 14, y0 + 4, a + 10, l + 2);
		XftDrawStringUtf8(xd, bg, fnt, x0 + cw - a - 9, y0 + 5 + fnt->ascent, (const FcChar8 *)"I", 1);
	}
	int lines = (rh - 2 - lb - 8) / l;
	lines = lines < 1 ? 1 : lines > 5 ? 5 : lines;
	wrap(fg, x0 + 6, y0 + lb + 8 + fnt->ascent, r.field[6], cw - 12, lines);
}

void
footer()
{
	const row &r = rows[cur];
	char s[512];
	XftDrawRect(xd, &col[SEP], 0, wh - 117, ww, 1);
	snprintf(s, sizeof s, "%s   %s", r.field[0], r.field[6]);
	text(&col[FG], fnt_big, 10, wh - 94, s, ww - 20);
	snprintf(s, sizeof s, "%s  \u00b7  %s", r.field[9], r.field[11]);
	text(&col[DIM], fnt, 10, wh - 74, s, ww - 20);
	snprintf(s, sizeof s, "%-10s %s", "Epistola", r.field[13]);
	text(&col[FG], fnt, 10, wh - 54, s, ww - 20);
	snprintf(s, sizeof s, "%-10s %s", "Evangelium", r.field[14]);
	text(&col[FG], fnt, 10, wh - 36, s, ww - 20);
}

/* ---- keys and events ---- */

struct keymove {
	KeySym sym;
	void (*fn)();
};

// n and p look at month numbers only, so they never wrap
void
month_on()
{
	int m = month_of(cur);
	while (cur < nrows - 1 && month_of(cur) == m)
		cur++;
}

void
month_back()
{
	int m = month_of(cur);
	while (cur > 0 && month_of(cur) == m)
		cur--;
	m = month_of(cur);
	while (cur > 0 && month_of(cur - 1) == m)
		cur--;
}

// the week moves count rows and wrap at the table's ends
constexpr keymove keys[] = {
	{XK_h, [] { cur = (cur + nrows - 1) % nrows; }},
	{XK_Left, [] { cur = (cur + nrows - 1) % nrows; }},
	{XK_l, [] { cur = (cur + 1) % nrows; }},
	{XK_Right, [] { cur = (cur + 1) % nrows; }},
	{XK_k, [] { cur = ((cur - 7) % nrows + nrows) % nrows; }},
	{XK_Up, [] { cur = ((cur - 7) % nrows + nrows) % nrows; }},
	{XK_j, [] { cur = (cur + 7) % nrows; }},
	{XK_Down, [] { cur = (cur + 7) % nrows; }},
	{XK_n, month_on},
	{XK_p, month_back},
};

void
keypress(XEvent *e)
{
	// index 0: shift and caps lock make no difference
	if (!key(XLookupKeysym(&e->xkey, 0))) {
		XCloseDisplay(dpy);
		exit(0);
	}
	redraw();
}

void
repaint(XEvent *)
{
	redraw();
}

struct handler {
	int type;
	void (*fn)(XEvent *);
};

// everything else, the NoExpose after each copy included, is ignored
constexpr handler handlers[] = {
	{KeyPress, keypress},
	{Expose, repaint},
	{ConfigureNotify, repaint},
};

XftFont *
font(const char *pat)
{
	XftFont *f = XftFontOpenName(dpy, scr, pat);
	if (!f) {
		fprintf(stderr, "talvero-x: cannot open font %s\n", pat);
		exit(1);
	}
	return f;
}

// a side of 1 to 32767 pixels, the range of an X window
bool
side(const char *s, char **end, int *v)
{
	errno = 0;
	long n = strtol(s, end, 10);
	if (*end == s || errno || n < 1 || n > 32767)
		return false;
	*v = (int)n;
	return true;
}

bool
geometry(const char *s, int *w, int *h)
{
	char *e;
	int tw, th;
	if (!side(s, &e, &tw) || *e != 'x' || !side(e + 1, &e, &th))
		return false;
	*w = tw;
	*h = th;
	return true;
}

} // namespace

int
first_row(int i)
{
	int m = month_of(i);
	while (i > 0 && month_of(i - 1) == m)
		i--;
	return i;
}

int
weekday(const char *d, int m)
{
	int y, day;
	if (strnlen(d, 10) < 10 || m < 1 || m > 12 || !num_at(d, 0, &y) || !num_at(d, 8, &day))
		return 0;
	long long yy = (long long)y - (m <= 2); // y may be INT_MIN
	long long w = yy + yy / 4 - yy / 100 + yy / 400 + offset[m - 1] + day;
	return (int)((w % 7 + 7) % 7);
}

bool
day_of(int i, int *d)
{
	return num_at(rows[i].field[0], 8, d);
}

void
usage()
{
	fputs("usage: talvero-x [-g WxH] < calendar.csv\n", stderr);
	exit(2);
}

void
args(int argc, char **argv, int *w, int *h)
{
	for (int i = 1; i < argc; i += 2)
		if (strcmp(argv[i], "-g") || i + 1 >= argc || !geometry(argv[i + 1], w, h))
			usage();
}

int
today()
{
	time_t t = time(nullptr);
	tm lt;
	char d[11];
	if (t == (time_t)-1 || !localtime_r(&t, &lt) || !strftime(d, sizeof d, "%Y-%m-%d", &lt))
		return 0;
	for (int i = 0; i < nrows; i++)
		if (!strcmp(rows[i].field[0], d))
			return i;
	return 0;
}

void
xinit(int w, int h)
{
	dpy = XOpenDisplay(nullptr);
	if (!dpy) {
		fputs("cannot open display\n", stderr);
		exit(1);
	}
	scr = DefaultScreen(dpy);
	vis = DefaultVisual(dpy, scr);
	cmap = DefaultColormap(dpy, scr);
	win = XCreateSimpleWindow(dpy, RootWindow(dpy, scr), 0, 0, w, h, 0, BlackPixel(dpy, scr),
				  BlackPixel(dpy, scr));
	XStoreName(dpy, win, "talvero");
	// the minimum is the smallest size at which the grid formulas hold
	if (XSizeHints *sh = XAllocSizeHints()) {
		sh->flags = PSize | PMinSize;
		sh->width = w;
		sh->height = h;
		sh->min_width = 692;
		sh->min_height = 490;
		XSetWMNormalHints(dpy, win, sh);
		XFree(sh);
	}
	XSelectInput(dpy, win, KeyPressMask | ExposureMask | StructureNotifyMask);
	XMapWindow(dpy, win);
	fnt = font(font_pat);
	fnt_big = font(font_big_pat);
	gc = XCreateGC(dpy, win, 0, nullptr);
	buf_init(dpy, win, vis, cmap, gc);
	for (int i = 0; i < NFIXED; i++)
		alloc(fixed[i], &col[i]);
	for (int i = 0; i < NSHADES; i++) {
		alloc(palette[i].bg, &cell_bg[i]);
		alloc(palette[i].fg, &cell_fg[i]);
	}
}

bool
key(KeySym ks)
{
	if (ks == XK_q)
		return false;
	for (const keymove &k : keys)
		if (k.sym == ks) {
			k.fn();
			break;
		}
	return true;
}

void
redraw()
{
	XWindowAttributes wa;
	XGetWindowAttributes(dpy, win, &wa);
	ww = wa.width;
	wh = wa.height;
	buf_fit(ww, wh);
	XftDrawRect(xd, &col[BG], 0, 0, ww, wh);
	// below the smallest size the window manager is asked for, the grid
	// keeps its smallest cells and runs past the edge
	cw = ww > 691 ? (ww - 20) / 7 : 96;
	rh = wh > 489 ? (wh - 178) / 6 : 52;

	const row &r = rows[cur];
	int m = month_of(cur);
	char s[128];
	snprintf(s, sizeof s, "%.4s   %02d   %s", r.field[0], m, r.field[3]);
	text(&col[DIM], fnt_big, 10, 26, s, ww - 20);
	for (int k = 0; k < 7; k++)
		text(&col[DIM], fnt, 14 + k * cw, 56, dow_headings[k], cw - 8);

	// the page is the run of rows of the current row's month that holds it
	int f = first_row(cur);
	int w0 = weekday(rows[f].field[0], m);
	for (int i = f; i < nrows && month_of(i) == m; i++) {
		int p = w0 + (i - f);
		cell(i, 10 + p % 7 * cw, 62 + p / 7 * rh);
	}
	footer();
	buf_show(ww, wh);
	buf_dump(msgs, ww, wh);
}

void
run()
{
	XEvent ev;
	for (;;) {
		XNextEvent(dpy, &ev);
		for (const handler &h : handlers)
			if (h.type == ev.type)
				h.fn(&ev);
	}
}

#include "csv.h"
#include "talvero-x.h"

#include <cstdio>

int
main(int argc, char **argv)
{
	int w = 1200, h = 820;
	args(argc, argv, &w, &h);
	// the whole input is read before the display is touched
	load();
	if (nrows == 0) {
		fputs("talvero-x: no rows on stdin\n", stderr);
		return 2;
	}
	cur = today();
	xinit(w, h);
	run();
}

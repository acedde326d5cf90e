// The command line of talvero, parsed without ending the program, so that
// main and the tests take the same path.
#pragma once

#include <cstdio>

namespace eng {

// what emit was asked for: a range of years and the three choices
struct request {
	int from, to;
	int lang, full, modern; // 0 for the default of each choice, 1 for the other
};

enum { CMD_EMIT, CMD_HELP, CMD_VERSION, CMD_BAD };

// parses argv; for CMD_EMIT fills r with a valid range (the current year
// when --from is not given), for CMD_BAD writes one line beginning
// "talvero: " to err
int parse_args(int argc, char **argv, request *r, FILE *err);

} // namespace eng

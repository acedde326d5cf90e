#include "args.h"

#include "calendar.h"

#include <cstdarg>
#include <cstring>
#include <ctime>

namespace eng {

namespace {

__attribute__((format(printf, 2, 3))) int bad(FILE *err, const char *fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	fputs("talvero: ", err);
	vfprintf(err, fmt, ap);
	fputc('\n', err);
	va_end(ap);
	return CMD_BAD;
}

// the options of emit, each with one value, and what they accept
struct option {
	const char *name;
	const char *a, *b; // the two choices, or nullptr for a year
	const char *accepted;
};
constexpr option options[] = {
	{"--format", "csv", nullptr, "csv"},
	{"--from", nullptr, nullptr, "a year from 1583 to 9999"},
	{"--to", nullptr, nullptr, "a year from 1583 to 9999"},
	{"--lang", "la", "en", "la or en"},
	{"--sigla-book", "abbr", "full", "abbr or full"},
	{"--sigla-tradition", "vulgate", "modern", "vulgate or modern"},
};
enum { O_FORMAT, O_FROM, O_TO, O_LANG, O_BOOK, O_TRADITION, NOPT };

// a year is a decimal integer, with a minus sign at most; -1 when it is not
// one (the message is written), else the year
int year_arg(const char *opt, const char *s, FILE *err)
{
	const char *p = s;
	bool neg = *p == '-';
	if (neg)
		p++;
	bool digits = *p;
	long v = 0;
	for (; *p; p++) {
		if (*p < '0' || *p > '9')
			digits = false;
		else if (v < 100000) // far past the range, and far from overflowing
			v = v * 10 + (*p - '0');
	}
	if (!digits) {
		bad(err, "%s: not a year: '%s' (accepted: a year from 1583 to 9999)", opt, s);
		return -1;
	}
	if (neg || v < FIRST_YEAR || v > LAST_YEAR) {
		bad(err, "%s: year out of range (1583 to 9999): %s", opt, s);
		return -1;
	}
	return int(v);
}

// 0 or 1 for the option's two choices; -1 when v is neither
int choice(const option &o, const char *v, FILE *err)
{
	if (strcmp(v, o.a) == 0)
		return 0;
	if (o.b && strcmp(v, o.b) == 0)
		return 1;
	bad(err, "%s: unknown value '%s' (accepted: %s)", o.name, v, o.accepted);
	return -1;
}

} // namespace

int parse_args(int argc, char **argv, request *r, FILE *err)
{
	*r = request{0, 0, 0, 0, 0};
	if (argc < 2)
		return bad(err, "no command given (accepted: emit, --help, --version)");
	const char *cmd = argv[1];
	if (strcmp(cmd, "--help") == 0)
		return CMD_HELP;
	if (strcmp(cmd, "--version") == 0)
		return CMD_VERSION;
	if (strcmp(cmd, "emit") != 0)
		return bad(err, "unknown command '%s' (accepted: emit, --help, --version)", cmd);

	for (int i = 2; i < argc; i++) {
		const char *arg = argv[i];
		if (strcmp(arg, "--help") == 0)
			return CMD_HELP;
		int k = 0;
		while (k < NOPT && strcmp(arg, options[k].name) != 0)
			k++;
		if (k == NOPT)
			return bad(err, "unknown option '%s' (accepted: --format, --from, --to, --lang, "
					"--sigla-book, --sigla-tradition, --help)", arg);
		const option &o = options[k];
		if (i + 1 >= argc)
			return bad(err, "%s: missing value (accepted: %s)", o.name, o.accepted);
		const char *v = argv[++i];
		int n = o.a ? choice(o, v, err) : year_arg(o.name, v, err);
		if (n < 0)
			return CMD_BAD;
		switch (k) {
		case O_FROM:
			r->from = n;
			break;
		case O_TO:
			r->to = n;
			break;
		case O_LANG:
			r->lang = n;
			break;
		case O_BOOK:
			r->full = n;
			break;
		case O_TRADITION:
			r->modern = n;
			break;
		default: // csv is the only format
			break;
		}
	}
	if (!r->from) {
		time_t t = time(nullptr);
		struct tm tm;
		if (!localtime_r(&t, &tm))
			return bad(err, "cannot tell the current year; give --from");
		r->from = tm.tm_year + 1900;
		if (r->from < FIRST_YEAR || r->from > LAST_YEAR)
			return bad(err, "the current year %d is out of range (1583 to 9999); give --from", r->from);
	}
	if (!r->to)
		r->to = r->from;
	if (r->from > r->to)
		return bad(err, "--from %d is after --to %d (the first year must not be after the last)", r->from,
			   r->to);
	return CMD_EMIT;
}

} // namespace eng

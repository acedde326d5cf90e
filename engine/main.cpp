// talvero: the calendar of the Roman Missal of 1962 as CSV.
#include "calendar.h"
#include "emit.h"
#include "out.h"

#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#ifndef TALVERO_VERSION
#define TALVERO_VERSION "1.0.0"
#endif

using namespace eng;

namespace {

const char usage_text[] =
	"usage: talvero emit [--format csv] [--from YEAR] [--to YEAR] [--lang la|en]\n"
	"                    [--sigla-book abbr|full] [--sigla-tradition vulgate|modern]\n"
	"       talvero --help\n"
	"       talvero --version\n"
	"\n"
	"Prints the calendar of the Roman Missal of 1962 as CSV: a header, then one\n"
	"line of 16 fields a day, from 1 January of --from (default: this year) to\n"
	"31 December of --to (default: --from). Years run from 1583 to 9999.\n"
	"\n"
	"  --format csv                    the only format\n"
	"  --lang la|en                    texts in Latin (default) or English\n"
	"  --sigla-book abbr|full          books of the readings abbreviated (default) or in full\n"
	"  --sigla-tradition vulgate|modern  books named and counted as the Vulgate (default)\n"
	"                                  or as current editions\n";

[[noreturn]] __attribute__((format(printf, 1, 2))) void die(const char *fmt, ...)
{
	va_list ap;
	va_start(ap, fmt);
	fputs("talvero: ", stderr);
	vfprintf(stderr, fmt, ap);
	fputc('\n', stderr);
	va_end(ap);
	exit(2);
}

void print(const char *s)
{
	out_str(s);
	out_flush();
	exit(0);
}

// the options of emit, each with one value, and what they accept
struct option {
	const char *name;
	const char *a, *b; // the two choices, or nullptr for a year
	const char *accepted;
};
const option options[] = {
	{"--format", "csv", nullptr, "csv"},
	{"--from", nullptr, nullptr, "a year from 1583 to 9999"},
	{"--to", nullptr, nullptr, "a year from 1583 to 9999"},
	{"--lang", "la", "en", "la or en"},
	{"--sigla-book", "abbr", "full", "abbr or full"},
	{"--sigla-tradition", "vulgate", "modern", "vulgate or modern"},
};
enum { O_FORMAT, O_FROM, O_TO, O_LANG, O_BOOK, O_TRADITION, NOPT };

// a year is a decimal integer, with a minus sign at most
int year_arg(const char *opt, const char *s)
{
	const char *p = s;
	bool neg = *p == '-';
	if (neg)
		p++;
	if (!*p)
		die("%s: not a year: '%s' (accepted: a year from 1583 to 9999)", opt, s);
	long v = 0;
	for (; *p; p++) {
		if (*p < '0' || *p > '9')
			die("%s: not a year: '%s' (accepted: a year from 1583 to 9999)", opt, s);
		if (v < 100000)
			v = v * 10 + (*p - '0');
	}
	if (neg || v < FIRST_YEAR || v > LAST_YEAR)
		die("%s: year out of range (1583 to 9999): %s", opt, s);
	return int(v);
}

int choice(const option &o, const char *v)
{
	if (strcmp(v, o.a) == 0)
		return 0;
	if (o.b && strcmp(v, o.b) == 0)
		return 1;
	die("%s: unknown value '%s' (accepted: %s)", o.name, v, o.accepted);
}

int this_year()
{
	time_t t = time(nullptr);
	struct tm tm;
	if (!localtime_r(&t, &tm))
		die("cannot tell the current year; give --from");
	return tm.tm_year + 1900;
}

} // namespace

int main(int argc, char **argv)
{
	signal(SIGPIPE, SIG_IGN);
	if (argc < 2)
		die("no command given (accepted: emit, --help, --version)");
	const char *cmd = argv[1];
	if (strcmp(cmd, "--help") == 0)
		print(usage_text);
	if (strcmp(cmd, "--version") == 0)
		print("talvero " TALVERO_VERSION "\n");
	if (strcmp(cmd, "emit") != 0)
		die("unknown command '%s' (accepted: emit, --help, --version)", cmd);

	int from = 0, to = 0, lang = 0, full = 0, modern = 0;
	for (int i = 2; i < argc; i++) {
		const char *arg = argv[i];
		if (strcmp(arg, "--help") == 0)
			print(usage_text);
		int k = 0;
		while (k < NOPT && strcmp(arg, options[k].name) != 0)
			k++;
		if (k == NOPT)
			die("unknown option '%s' (accepted: --format, --from, --to, --lang, "
			    "--sigla-book, --sigla-tradition, --help)", arg);
		const option &o = options[k];
		if (i + 1 >= argc)
			die("%s: missing value (accepted: %s)", o.name, o.accepted);
		const char *v = argv[++i];
		switch (k) {
		case O_FROM:
			from = year_arg(o.name, v);
			break;
		case O_TO:
			to = year_arg(o.name, v);
			break;
		case O_FORMAT:
			choice(o, v);
			break;
		case O_LANG:
			lang = choice(o, v);
			break;
		case O_BOOK:
			full = choice(o, v);
			break;
		default:
			modern = choice(o, v);
		}
	}
	if (!from) {
		from = this_year();
		if (from < FIRST_YEAR || from > LAST_YEAR)
			die("the current year %d is out of range (1583 to 9999); give --from", from);
	}
	if (!to)
		to = from;
	if (from > to)
		die("--from %d is after --to %d (the first year must not be after the last)", from, to);

	emit_setup(lang, full, modern);
	emit_header();
	for (int y = from; y <= to; y++)
		emit_year(y);
	out_flush();
	return 0;
}

// The command line parsed in the process: every outcome returns, with the
// request filled for emit and one message line for an error.
#include "args.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct parsed {
	int cmd;
	eng::request r;
	std::string err;
};

parsed parse(std::vector<std::string> args)
{
	args.insert(args.begin(), "talvero");
	std::vector<char *> argv;
	for (auto &a : args)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);
	char *buf = nullptr;
	size_t len = 0;
	FILE *err = open_memstream(&buf, &len);
	parsed p;
	p.cmd = eng::parse_args(int(args.size()), argv.data(), &p.r, err);
	fclose(err);
	p.err.assign(buf, len);
	free(buf);
	return p;
}

TEST(Args, EmitFillsTheRequest)
{
	struct {
		std::vector<std::string> args;
		int from, to, lang, full, modern;
	} cases[] = {
		{{"emit", "--from", "2027"}, 2027, 2027, 0, 0, 0},
		{{"emit", "--from", "2027", "--to", "2030", "--lang", "en"}, 2027, 2030, 1, 0, 0},
		{{"emit", "--sigla-book", "full", "--from", "1583", "--sigla-tradition", "modern"}, 1583, 1583, 0, 1, 1},
		{{"emit", "--lang", "en", "--lang", "la", "--from", "9999", "--format", "csv"}, 9999, 9999, 0, 0, 0},
		// digits past the fifth stop counting, leading zeros never start
		{{"emit", "--from", "0000000000002027"}, 2027, 2027, 0, 0, 0},
	};
	for (auto &c : cases) {
		parsed p = parse(c.args);
		EXPECT_EQ(p.cmd, eng::CMD_EMIT) << c.args[2];
		EXPECT_EQ(p.err, "") << c.args[2];
		EXPECT_EQ(p.r.from, c.from) << c.args[2];
		EXPECT_EQ(p.r.to, c.to) << c.args[2];
		EXPECT_EQ(p.r.lang, c.lang) << c.args[2];
		EXPECT_EQ(p.r.full, c.full) << c.args[2];
		EXPECT_EQ(p.r.modern, c.modern) << c.args[2];
	}
	// without --from, the current year
	parsed p = parse({"emit"});
	EXPECT_EQ(p.cmd, eng::CMD_EMIT);
	EXPECT_EQ(p.r.from, p.r.to);
	EXPECT_GE(p.r.from, 1583);
}

TEST(Args, EveryOutcomeReturns)
{
	struct {
		std::vector<std::string> args;
		int cmd;
		const char *err;
	} cases[] = {
		{{}, eng::CMD_BAD, "talvero: no command given (accepted: emit, --help, --version)\n"},
		{{"--help"}, eng::CMD_HELP, ""},
		{{"--version", "extra"}, eng::CMD_VERSION, ""},
		{{"emit", "--from", "2027", "--help", "--bogus"}, eng::CMD_HELP, ""},
		// the first fault ends the parse, a later --help included
		{{"emit", "--bogus", "--help"}, eng::CMD_BAD,
		 "talvero: unknown option '--bogus' (accepted: --format, --from, --to, --lang, --sigla-book, "
		 "--sigla-tradition, --help)\n"},
		{{"emit", "--to", "1999", "--from", "2000"}, eng::CMD_BAD,
		 "talvero: --from 2000 is after --to 1999 (the first year must not be after the last)\n"},
		{{"emit", "--from", "20x7"}, eng::CMD_BAD,
		 "talvero: --from: not a year: '20x7' (accepted: a year from 1583 to 9999)\n"},
		{{"emit", "--sigla-book"}, eng::CMD_BAD, "talvero: --sigla-book: missing value (accepted: abbr or full)\n"},
		{{"emit", "--format", ""}, eng::CMD_BAD, "talvero: --format: unknown value '' (accepted: csv)\n"},
	};
	for (auto &c : cases) {
		parsed p = parse(c.args);
		std::string name = c.args.empty() ? "(none)" : c.args.back();
		EXPECT_EQ(p.cmd, c.cmd) << name;
		EXPECT_EQ(p.err, c.err) << name;
	}
	// a value of any length is quoted whole, as the shell gave it
	std::string big(100000, 'z');
	parsed p = parse({"emit", "--lang", big});
	EXPECT_EQ(p.err, "talvero: --lang: unknown value '" + big + "' (accepted: la or en)\n");
}

} // namespace

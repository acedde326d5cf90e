// The engine's command line on any arguments: the input's bytes cut at
// zero bytes are argv[1] on. Every outcome returns; an error is one
// message beginning "talvero: "; emit gets a range inside the calendar's.
#include "args.h"
#include "calendar.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

[[noreturn]] void
fail(const char *what)
{
	fprintf(stderr, "fuzz_args: %s\n", what);
	abort();
}

} // namespace

extern "C" int
LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::vector<std::string> args = {"talvero"};
	std::string in((const char *)data, size);
	for (size_t p = 0; p < in.size() && args.size() < 64;) {
		size_t e = in.find('\0', p);
		if (e == std::string::npos)
			e = in.size();
		args.push_back(in.substr(p, e - p));
		p = e + 1;
	}
	std::vector<char *> argv;
	for (auto &a : args)
		argv.push_back(&a[0]);
	argv.push_back(nullptr);

	char *buf = nullptr;
	size_t len = 0;
	FILE *err = open_memstream(&buf, &len);
	if (!err)
		return 0;
	eng::request r;
	int cmd = eng::parse_args((int)args.size(), argv.data(), &r, err);
	fclose(err);
	std::string msg(buf, len);
	free(buf);

	switch (cmd) {
	case eng::CMD_BAD:
		if (msg.compare(0, 9, "talvero: ") != 0 || msg.back() != '\n')
			fail("an error without its one message");
		break;
	case eng::CMD_EMIT:
		if (r.from < eng::FIRST_YEAR || r.from > r.to || r.to > eng::LAST_YEAR)
			fail("a range outside the calendar's");
		if ((r.lang | r.full | r.modern) & ~1)
			fail("a choice other than 0 or 1");
		[[fallthrough]];
	case eng::CMD_HELP:
	case eng::CMD_VERSION:
		if (!msg.empty())
			fail("a message without an error");
		break;
	default:
		fail("an unknown outcome");
	}
	return 0;
}

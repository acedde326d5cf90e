// Reading the engine's CSV back in the tests: a line cut into its fields,
// and the output of a run as a table of days by date.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lines {

// the fields of one line; a field in double quotes loses them
inline std::vector<std::string> split(const std::string &s)
{
	std::vector<std::string> f;
	size_t i = 0;
	for (;;) {
		std::string v;
		if (i < s.size() && s[i] == '"') {
			size_t e = s.find('"', i + 1);
			v = s.substr(i + 1, e - i - 1);
			i = e + 1;
		} else {
			size_t e = s.find(',', i);
			if (e == std::string::npos)
				e = s.size();
			v = s.substr(i, e - i);
			i = e;
		}
		f.push_back(v);
		if (i >= s.size() || s[i] != ',')
			return f;
		i++;
	}
}

// the lines of text without their newlines
inline std::vector<std::string> of(const std::string &text)
{
	std::vector<std::string> v;
	size_t i = 0;
	while (i < text.size()) {
		size_t e = text.find('\n', i);
		if (e == std::string::npos)
			e = text.size();
		v.push_back(text.substr(i, e - i));
		i = e + 1;
	}
	return v;
}

// the days of an output by their date, header left out
inline std::map<std::string, std::vector<std::string>> days(const std::string &text)
{
	std::map<std::string, std::vector<std::string>> m;
	bool first = true;
	for (const auto &l : of(text)) {
		if (first) {
			first = false;
			continue;
		}
		auto f = split(l);
		m[f[0]] = f;
	}
	return m;
}

enum {
	DATE, WEEKDAY, SEASON, SEASON_NAME, WEEK, KEY, TITLE, RANK, CLASS, CLASS_NAME,
	COLOUR, WEEKDAY_NAME, COMMEMORATION, EPISTLE, GOSPEL, NOTES
};

} // namespace lines

#include "cal.h"

#include "csv.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

tm
parse(const std::string &date)
{
	tm t = {};
	sscanf(date.c_str(), "%d-%d-%d", &t.tm_year, &t.tm_mon, &t.tm_mday);
	t.tm_year -= 1900;
	t.tm_mon -= 1;
	t.tm_hour = 12;
	return t;
}

std::string
quote(const std::string &s)
{
	return s.find(',') == std::string::npos ? s : "\"" + s + "\"";
}

} // namespace

const char *const wdnames[7] = {"Dominica", "Feria II", "Feria III", "Feria IV", "Feria V", "Feria VI", "Sabbato"};

std::vector<day>
days(const std::string &first, int n)
{
	std::vector<day> v;
	tm t = parse(first);
	time_t s = timegm(&t);
	for (int i = 0; i < n; i++, s += 86400) {
		tm d;
		gmtime_r(&s, &d);
		char b[16];
		strftime(b, sizeof b, "%Y-%m-%d", &d);
		day x;
		x.date = b;
		v.push_back(x);
	}
	return v;
}

std::string
csv(const std::vector<day> &v, bool short_rows)
{
	std::string s = "date,weekday,season,season_name,week,key,title,rank,class,class_name,colour,"
			"weekday_name,commemoration,epistle,gospel,notes\n";
	for (const day &d : v) {
		int w = wday(d.date);
		s += d.date + "," + std::to_string(w) + ",lent," + quote(d.season) + ",1,k," + quote(d.title) +
		     ",3," + quote(d.cls) + "," + quote(d.cname) + "," + quote(d.colour) + "," +
		     quote(d.wname.empty() ? wdnames[w] : d.wname);
		if (!short_rows)
			s += ",," + quote(d.epistle) + "," + quote(d.gospel) + ",";
		s += "\n";
	}
	return s;
}

std::vector<day>
read_csv(const std::string &path)
{
	std::vector<day> v;
	FILE *f = fopen(path.c_str(), "r");
	if (!f)
		return v;
	char line[LINESZ];
	bool first = true;
	while (fgets(line, sizeof line, f)) {
		line[strcspn(line, "\n")] = '\0';
		row r;
		if (first || split_row(line, &r) < MINFIELDS) {
			first = false;
			continue;
		}
		day d;
		d.date = r.field[0];
		d.season = r.field[3];
		d.title = r.field[6];
		d.cls = r.field[8];
		d.cname = r.field[9];
		d.colour = r.field[10];
		d.wname = r.field[11];
		d.epistle = r.field[13];
		d.gospel = r.field[14];
		v.push_back(d);
	}
	fclose(f);
	return v;
}

int
wday(const std::string &date)
{
	tm t = parse(date);
	time_t s = timegm(&t);
	tm d;
	gmtime_r(&s, &d);
	return d.tm_wday;
}

int
month(const std::string &date)
{
	return parse(date).tm_mon + 1;
}

std::string
today_date()
{
	time_t t = time(nullptr);
	tm lt;
	localtime_r(&t, &lt);
	char b[16];
	strftime(b, sizeof b, "%Y-%m-%d", &lt);
	return b;
}

int
start_row(const std::vector<day> &v)
{
	std::string t = today_date();
	for (size_t i = 0; i < v.size(); i++)
		if (v[i].date == t)
			return (int)i;
	return 0;
}

ts::result
snap(const std::vector<std::string> &args, const std::string &in, ts::image &img, const std::vector<std::string> &env)
{
	std::string path = ts::tmpdir() + "/page.ppm";
	std::vector<std::string> argv = {TALVERO_X};
	argv.insert(argv.end(), args.begin(), args.end());
	std::vector<std::string> e = {"DISPLAY=" + ts::display(), "TX_DUMP=" + path};
	e.insert(e.end(), env.begin(), env.end());
	ts::result r = ts::run(argv, in, e);
	img = ts::image();
	if (r.status == 0)
		ts::read_ppm(path, img);
	return r;
}

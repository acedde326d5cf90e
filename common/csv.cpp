#include "csv.h"

#include <cstdlib>
#include <cstring>

row rows[MAXROWS];
int nrows;

static char empty[] = "";

int
split_row(char *copy, row *r)
{
	for (int k = 0; k < NFIELDS; k++)
		r->field[k] = empty;
	char *p = copy;
	for (int k = 0; k < NFIELDS; k++) {
		if (*p == '"') {
			r->field[k] = ++p;
			char *q = strchr(p, '"');
			if (!q) {
				p += strlen(p); // never closed: the rest of the line
				continue;
			}
			*q++ = '\0';
			p = *q == ',' ? q + 1 : q;
			continue;
		}
		r->field[k] = p;
		char *c = strchr(p, ',');
		if (!c)
			return k + 1;
		*c = '\0';
		p = c + 1;
	}
	return NFIELDS;
}

// one read of at most LINESZ - 1 bytes, newline cut; false at the end
static bool
next_line(FILE *f, char *buf)
{
	if (!fgets(buf, LINESZ, f))
		return false;
	buf[strcspn(buf, "\n")] = '\0';
	return true;
}

// copies text into the next free row; false when the copy cannot be made
static bool
add_row(const char *text)
{
	char *copy = strdup(text);
	if (!copy)
		return false;
	rows[nrows].line = copy;
	if (split_row(copy, &rows[nrows]) >= MINFIELDS)
		nrows++;
	else
		free(copy);
	return true;
}

void
load_from(FILE *f)
{
	char buf[LINESZ];
	for (bool first = true; nrows < MAXROWS; first = false) {
		if (!next_line(f, buf))
			break;
		if (first && strncmp(buf, "date,", 5) == 0)
			continue;
		if (!buf[0])
			continue;
		if (!add_row(buf))
			break;
	}
}

void
load()
{
	load_from(stdin);
}

void
read_rows(FILE *f)
{
	char buf[LINESZ];
	while (nrows < MAXROWS && next_line(f, buf))
		if (!add_row(buf))
			break;
}

void
clear_rows()
{
	for (int i = 0; i < nrows; i++) {
		free(rows[i].line);
		rows[i].line = nullptr;
	}
	nrows = 0;
}

int
month_of(int i)
{
	const char *d = rows[i].field[0];
	if (strnlen(d, 5) < 5)
		return 0;
	const char *p = d + 5;
	while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
		p++;
	int sign = 1;
	if (*p == '+' || *p == '-')
		sign = *p++ == '-' ? -1 : 1;
	int n = 0;
	// a month has two digits; stop long before an int could overflow
	for (; *p >= '0' && *p <= '9' && n < 100000000; p++)
		n = n * 10 + (*p - '0');
	return sign * n;
}

// The calendar CSV: a header, then one line of 16 fields a day.
#pragma once

namespace eng {

// lang 0 Latin, 1 English; full 0 abbreviations, 1 full names of the
// books; modern 0 Vulgate names and numbering, 1 current editions
void emit_setup(int lang, int full, int modern);
void emit_header();
void emit_year(int y); // every day of year y, through the writer
// a canonical reference as the options of emit_setup render it; the text
// lasts until the next emit_setup (a reference outside the tables may be
// rendered into a buffer that the next call reuses)
const char *emit_ref(const char *canon);

} // namespace eng

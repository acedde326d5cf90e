// texts above or below the clip are not measured; the command list must not
// notice: the same frames with and without that shortcut
#include "microui.h"
#include "internal.h"
#include "stub.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// the front-end's window: year row, three settings rows, status, the days
// panel with n day rows, two detail lines
void build(mu_Context *ctx, int n, int fw, int fh)
{
	char b[160];
	mu_begin(ctx);
	int u = ctx->text_width(nullptr, "0", 1), L = ctx->text_height(nullptr), R = L + 10;
	if (mu_begin_window_ex(ctx, "talvero", mu_rect(0, 0, fw, fh), 208)) {
		const int yr[] = {11 * u, 3 * u, 3 * u, 7 * u, -1};
		mu_layout_row(ctx, 5, yr, R);
		mu_label(ctx, "Year");
		mu_button(ctx, "-");
		mu_button(ctx, "+");
		mu_label(ctx, "2027");
		mu_label(ctx, "");
		const char *names[] = {"Language", "Book names", "Numbering"};
		const char *opts[][2] = {{"la", "en"}, {"abbr", "full"}, {"vulgate", "modern"}};
		for (int i = 0; i < 3; i++) {
			const int sw[] = {11 * u, 9 * u, 9 * u, -1};
			mu_layout_row(ctx, 4, sw, R);
			mu_label(ctx, names[i]);
			snprintf(b, sizeof b, "\xe2\x97\x8f %s", opts[i][0]);
			mu_button(ctx, b);
			snprintf(b, sizeof b, "  %s", opts[i][1]);
			mu_button(ctx, b);
			mu_label(ctx, "");
		}
		const int full[] = {-1};
		mu_layout_row(ctx, 1, full, R);
		mu_label(ctx, "400 days  \xc2\xb7  emit --format csv --from 2027 --to 2027");
		mu_layout_row(ctx, 1, full, fh - 11 * R > 100 ? fh - 11 * R : 100);
		mu_begin_panel_ex(ctx, "days", 0);
		for (int i = 0; i < n; i++) {
			const int dw[] = {11 * u, 11 * u, 34 * u, -1};
			mu_layout_row(ctx, 4, dw, L + 8);
			snprintf(b, sizeof b, "2027-%03d", i);
			mu_button(ctx, b);
			mu_label(ctx, i % 3 ? "class-3" : "class-1");
			mu_label(ctx, "Dominica infra octavam Nativitatis");
			// long enough to run past the cell's right edge: a partly clipped text
			snprintf(b, sizeof b, "Gal 4:1-7   Luc 2:33-40 %d %s", i,
				 "and a long tail of readings that goes on and on and on and on");
			mu_label(ctx, b);
		}
		mu_end_panel(ctx);
		mu_layout_row(ctx, 1, full, R);
		mu_label(ctx, "2027-01-01   In Circumcisione Domini et Octava Nativitatis");
		mu_layout_row(ctx, 1, full, R);
		mu_label(ctx, "class-1   white   Epistola Tit 2:11-15   Evangelium Luc 2:21");
		mu_end_window(ctx);
	}
	mu_end(ctx);
}

struct input {
	std::function<void(mu_Context *)> f;
	int frames;
};

// wheel steps of odd sizes over the whole list and past both ends, then a
// drag of the thumb and a click on a day, with the pointer over the panel
std::vector<input> script()
{
	std::vector<input> s;
	s.push_back({[](mu_Context *c) { mu_input_mousemove(c, 500, 400); }, 2});
	for (int i = 0; i < 120; i++)
		s.push_back({[](mu_Context *c) { mu_input_scroll(c, 0, 97); }, 1});
	s.push_back({[](mu_Context *c) { mu_input_scroll(c, 0, 20000); }, 2});
	for (int i = 0; i < 60; i++)
		s.push_back({[i](mu_Context *c) { mu_input_scroll(c, 0, -(13 + i % 5)); }, 1});
	s.push_back({[](mu_Context *c) { mu_input_scroll(c, 0, -30000); }, 2});
	s.push_back({[](mu_Context *c) { mu_input_mousemove(c, 989, 300); }, 2});
	s.push_back({[](mu_Context *c) { mu_input_mousedown(c, 989, 300, MU_MOUSE_LEFT); }, 1});
	for (int i = 0; i < 80; i++)
		s.push_back({[i](mu_Context *c) { mu_input_mousemove(c, 989, 300 + i); }, 1});
	s.push_back({[](mu_Context *c) { mu_input_mouseup(c, 989, 379, MU_MOUSE_LEFT); }, 1});
	s.push_back({[](mu_Context *c) { mu_input_mousemove(c, 40, 300); }, 2});
	s.push_back({[](mu_Context *c) { mu_input_mousedown(c, 40, 300, MU_MOUSE_LEFT); }, 1});
	s.push_back({[](mu_Context *c) { mu_input_mouseup(c, 40, 300, MU_MOUSE_LEFT); }, 1});
	return s;
}

TEST(microui_hidden, same_command_list_with_and_without_the_shortcut)
{
	auto on = stub::context(), off = stub::context();
	long measured_on = 0, measured_off = 0;
	int frame = 0, parts = 0;
	for (auto &in : script()) {
		in.f(on.get());
		in.f(off.get());
		for (int k = 0; k < in.frames; k++, frame++) {
			stub::measured = 0;
			mu_skip_hidden(1);
			build(on.get(), 400, 1000, 700);
			measured_on += stub::measured;

			stub::measured = 0;
			mu_skip_hidden(0);
			build(off.get(), 400, 1000, 700);
			measured_off += stub::measured;
			mu_skip_hidden(1);

			auto a = stub::raw(on.get()), b = stub::raw(off.get());
			ASSERT_EQ(a, b) << "frame " << frame;
			ASSERT_EQ(stub::commands(on.get()), stub::commands(off.get())) << "frame " << frame;
			for (auto &l : a)
				parts += l.find(" clip ") != std::string::npos;
		}
	}
	// the script went through the list, and clipped texts were among it
	mu_Container *days = nullptr;
	for (auto &c : on->containers)
		if (c.content_size.y > 400 * 28 - 10)
			days = &c;
	ASSERT_NE(days, nullptr);
	EXPECT_GT(days->scroll.y, 0);
	EXPECT_GT(parts, 100);
	EXPECT_LT(measured_on * 10, measured_off);
}

TEST(microui_hidden, measuring_does_not_grow_with_hidden_rows)
{
	auto count = [](int n) {
		auto ctx = stub::context();
		build(ctx.get(), n, 1000, 700);
		build(ctx.get(), n, 1000, 700);
		stub::measured = 0;
		build(ctx.get(), n, 1000, 700);
		return stub::measured;
	};
	EXPECT_EQ(count(400), count(30));
	mu_skip_hidden(0);
	int all = count(400);
	mu_skip_hidden(1);
	EXPECT_GT(all, count(400) * 10);
}

} // namespace

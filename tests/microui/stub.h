// a fixed font for the ui tests (8 pixels a byte, 16 high) and the command
// list written out as text, one command a line
#pragma once

#include "microui.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace stub {

inline int measured; // text_width calls since the last reset

inline int text_width(mu_Font, const char *s, int len)
{
	measured++;
	return 8 * (len < 0 ? (int)strlen(s) : len);
}

inline int text_height(mu_Font) { return 16; }

inline std::unique_ptr<mu_Context> context()
{
	std::unique_ptr<mu_Context> ctx(new mu_Context);
	mu_init(ctx.get());
	ctx->text_width = text_width;
	ctx->text_height = text_height;
	return ctx;
}

inline std::string color(mu_Color c)
{
	char b[32];
	snprintf(b, sizeof b, "%d,%d,%d,%d", c.r, c.g, c.b, c.a);
	return b;
}

inline std::string rect(mu_Rect r)
{
	char b[64];
	snprintf(b, sizeof b, "%d %d %d %d", r.x, r.y, r.w, r.h);
	return b;
}

inline std::string line(const mu_Command *c)
{
	switch (c->type) {
	case MU_COMMAND_CLIP:
		return "clip " + rect(c->clip.rect);
	case MU_COMMAND_RECT:
		return "rect " + rect(c->rect.rect) + " " + color(c->rect.color);
	case MU_COMMAND_TEXT: {
		char b[64];
		snprintf(b, sizeof b, "text %d %d ", c->text.pos.x, c->text.pos.y);
		return b + std::string("'") + c->text.str + "' " + color(c->text.color);
	}
	case MU_COMMAND_ICON:
		return "icon " + std::to_string(c->icon.id) + " " + rect(c->icon.rect) + " " +
		       color(c->icon.color);
	}
	return "type " + std::to_string(c->type);
}

// the drawing commands in the order mu_next_command gives them
inline std::vector<std::string> commands(mu_Context *ctx)
{
	std::vector<std::string> out;
	mu_Command *cmd = nullptr;
	while (mu_next_command(ctx, &cmd))
		out.push_back(line(cmd));
	return out;
}

// the raw buffer in storage order, jump targets as offsets into it
inline std::vector<std::string> raw(mu_Context *ctx)
{
	std::vector<std::string> out;
	char *base = ctx->command_list.items;
	for (int off = 0; off < ctx->command_list.idx;) {
		mu_Command *c = (mu_Command *)(base + off);
		std::string s = std::to_string(off) + " size " + std::to_string(c->base.size) + " ";
		if (c->type == MU_COMMAND_JUMP)
			s += "jump " + std::to_string(c->jump.dst ? (char *)c->jump.dst - base : -1);
		else
			s += line(c);
		out.push_back(s);
		off += c->base.size;
	}
	return out;
}

} // namespace stub

// A device context that notes what is drawn on it: lines (a move and the
// line that follows), polylines and texts with the pen, alignment and font in
// use.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"

namespace drucktest {

struct Line {
  int x1, y1, x2, y2;
  plat::Pen pen;
};
struct Text {
  int x, y;
  std::string text;
  int align;
  plat::Font font;  // the font selected when the text was drawn
};

class RecordingCanvas : public plat::Canvas {
 public:
  std::vector<Line> lines;
  std::vector<std::vector<plat::Point>> polylines;
  std::vector<plat::Pen> polyline_pens;
  std::vector<Text> texts;
  plat::Font font;
  std::vector<plat::Font> fonts;  // every font selected, in order

  // The texts drawn, in order.
  bool has_text(const std::string& t) const {
    for (const auto& x : texts)
      if (x.text == t) return true;
    return false;
  }

  plat::Pen select_pen(const plat::Pen& p) override { return std::exchange(pen_, p); }
  plat::Brush select_brush(const plat::Brush& b) override { return std::exchange(brush_, b); }
  plat::Font select_font(const plat::Font& f) override {
    fonts.push_back(f);
    return std::exchange(font, f);
  }
  void set_text_align(int flags) override { align_ = flags; }
  void set_text_color(uint32_t) override {}
  void move_to(int x, int y) override { at_ = {x, y}; }
  void line_to(int x, int y) override {
    lines.push_back(Line{at_.x, at_.y, x, y, pen_});
    at_ = {x, y};
  }
  void polyline(const plat::Point* p, int n) override {
    polylines.emplace_back(p, p + n);
    polyline_pens.push_back(pen_);
  }
  void rectangle(int, int, int, int) override {}
  void text_out(int x, int y, const char* t, int n) override {
    texts.push_back(Text{x, y, std::string(t, size_t(n)), align_, font});
  }
  void set_map_mode(int) override {}
  void set_window_org(int, int) override {}
  void set_window_ext(int, int) override {}
  void set_viewport_org(int, int) override {}
  void set_viewport_ext(int, int) override {}
  void set_clip_rect(int, int, int, int) override {}
  void clear_clip() override {}
  int page_width() const override { return 0; }
  int page_height() const override { return 0; }
  plat::TextMetrics text_metrics() override { return {}; }
  int start_doc(const char*) override { return 1; }
  int start_page() override { return 1; }
  int end_page() override { return 1; }
  int end_doc() override { return 1; }

 private:
  plat::Pen pen_;
  plat::Brush brush_;
  int align_ = 0;
  plat::Point at_;
};

}  // namespace drucktest

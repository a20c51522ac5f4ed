// Printing record files: without a printer the print goes to a PDF file (or
// PNG page images) named by KUV_PRINT_FILE. The PDF is read back with
// poppler's pdftotext (lines, their places, pages) and pdftoppm (a page image
// that is not blank).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QImage>
#include <fstream>
#include <sstream>

#include "core_double.h"
#include "druck/druck.h"
#include "druck/record_file.h"
#include "fixture.h"
#include "fixtures.h"
#include "platform/graphics.h"

namespace {

using drucktest::Core;
using drucktest::run;

std::string host(const std::string& name) { return kuvtest::test_folder() + "/" + name; }

std::string numbered_lines(int from, int to) {
  std::string t;
  for (int i = from; i <= to; ++i) t += "Zeile" + std::to_string(i) + "\n";
  return t;
}

// Sends prints to a file of the test folder and puts the variable back.
class Print : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = getenv("KUV_PRINT_FILE");
    had_ = old != nullptr;
    if (old) old_ = old;
    target("druck.pdf");
  }
  void TearDown() override {
    fdv_EndeDrucken();
    if (had_) setenv("KUV_PRINT_FILE", old_.c_str(), 1);
    else unsetenv("KUV_PRINT_FILE");
  }
  void target(const std::string& name) {
    out_ = host(name);
    ::unlink(out_.c_str());
    setenv("KUV_PRINT_FILE", out_.c_str(), 1);
  }
  // Prints the record (written as plain text) and returns the print's result.
  int print_text(const std::string& text) {
    kuvtest::write_file(host("rec.prk"), text);
    int r = fdv_PrintRecord("rec.prk");
    fdv_EndeDrucken();
    return r;
  }
  // Prints once with room, the file starting with magic, then again on a
  // full disk: the second print answers failure, leaves the first one's
  // file as it was and no temporary file.
  void full_disk_keeps_the_last_print(const std::string& magic) {
    ASSERT_GT(print_text(numbered_lines(1, 3)), 0);
    const std::string last = kuvtest::read_file(out_);
    ASSERT_EQ(last.substr(0, magic.size()), magic);
    kuvtest::write_file(host("rec.prk"), numbered_lines(4, 9));
    int r;
    {
      kuvtest::FullDisk full;
      r = fdv_PrintRecord("rec.prk");
      fdv_EndeDrucken();
    }
    EXPECT_LE(r, 0);
    EXPECT_EQ(kuvtest::read_file(out_), last);
    EXPECT_FALSE(kuvtest::exists(out_ + ".tmp"));
  }
  std::string page_text(int page) {
    return run("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) +
               " " + out_ + " - 2>/dev/null");
  }
  int pages() {
    std::string info = run("pdfinfo " + out_ + " 2>/dev/null");
    size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
  }
  // The top of the first word that starts with the text, in points.
  double word_top(const std::string& word, int page = 1) {
    std::string html = run("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                           std::to_string(page) + " " + out_ + " - 2>/dev/null");
    size_t at = html.find(">" + word);
    if (at == std::string::npos) return -1;
    size_t tag = html.rfind("<word", at);
    size_t y = html.find("yMin=\"", tag);
    return std::atof(html.c_str() + y + 6);
  }
  // The line height of the print in pixels of 600 dpi, from the font the
  // print selects (4 x the print font size, the fixed-pitch face).
  int line_height(int size) {
    auto dc = plat::open_page_canvas(plat::PageTarget::pdf, host("probe.pdf"));
    dc->select_font(plat::Font{4 * size, 0, 400, 0, "Courier New"});
    auto tm = dc->text_metrics();
    return tm.height + tm.external_leading;
  }
  // Dark pixels of page 1 rendered by pdftoppm at 30 dpi.
  int dark_pixels() {
    run("pdftoppm -r 30 -gray -f 1 -l 1 " + out_ + " " + host("seite"));
    std::ifstream in(host("seite-1.pgm"), std::ios::binary);
    std::string magic;
    int w = 0, h = 0, maxv = 0;
    in >> magic >> w >> h >> maxv;
    in.get();
    int dark = 0;
    for (int i = 0; i < w * h && in; ++i) dark += in.get() < 128;
    return magic == "P5" ? dark : -1;
  }

  std::string out_;

 private:
  bool had_ = false;
  std::string old_;
};

TEST_F(Print, ThreeLinesOnLinesFiveToSeven) {
  Core core;
  ASSERT_GT(print_text("erste\r\nzweite\n\x12" "dritte"), 0);
  std::string text = page_text(1);
  EXPECT_NE(text.find("erste"), std::string::npos) << text;
  EXPECT_NE(text.find("zweite"), std::string::npos);
  EXPECT_NE(text.find("dritte"), std::string::npos);
  EXPECT_EQ(pages(), 1);
  double lh = line_height(20) * 72.0 / 600;
  EXPECT_NEAR(word_top("erste"), 5 * lh, lh / 2);
  EXPECT_NEAR(word_top("dritte"), 7 * lh, lh / 2);
}

TEST_F(Print, PageHoldsLinesFiveToFourBeforeItsEnd) {
  Core core;
  int lines_per_page = 7016 / line_height(20);
  int first_page = lines_per_page - 4 - 5;
  ASSERT_GT(print_text(numbered_lines(1, first_page + 3)), 0);
  EXPECT_EQ(pages(), 2);
  std::string one = page_text(1), two = page_text(2);
  EXPECT_NE(one.find("Zeile" + std::to_string(first_page) + "\n"), std::string::npos);
  EXPECT_EQ(one.find("Zeile" + std::to_string(first_page + 1) + "\n"), std::string::npos);
  EXPECT_NE(two.find("Zeile" + std::to_string(first_page + 1)), std::string::npos);
  double lh = line_height(20) * 72.0 / 600;
  EXPECT_NEAR(word_top("Zeile" + std::to_string(first_page + 1), 2), 5 * lh, lh / 2);
}

TEST_F(Print, LargeFontNeverRunsOffThePage) {
  Core core;
  // A font with 8 lines per page: the page's last line (4) lies above the
  // first (5), so only a break at or above it keeps the lines on the page.
  int size = 100;
  while (size < 400 && 7016 / line_height(size) > 8) ++size;
  ASSERT_EQ(7016 / line_height(size), 8);
  core->print_font = size;
  ASSERT_GT(print_text("eins\nzwei\ndrei\n"), 0);
  EXPECT_GE(pages(), 3);
  EXPECT_NE(page_text(1).find("eins"), std::string::npos);
  EXPECT_NE(page_text(2).find("zwei"), std::string::npos);
  EXPECT_NE(page_text(3).find("drei"), std::string::npos);
}

TEST_F(Print, LongLineKeepsHundredCharactersWithItsIndentation) {
  Core core;
  std::string line;
  for (int i = 0; i < 15; ++i) line += "abcdefghij";
  ASSERT_GT(print_text(line + "\n"), 0);
  std::string text = page_text(1);
  EXPECT_NE(text.find(line.substr(0, 95)), std::string::npos) << text;
  EXPECT_EQ(text.find(line.substr(0, 96)), std::string::npos);
}

TEST_F(Print, PlainRecordBeyondOldLimitPrintsWhole) {
  Core core;
  std::string text(66000, 'x');
  text += "\nSchluss\n";
  ASSERT_GT(print_text(text), 0);
  std::string all = run("pdftotext " + out_ + " - 2>/dev/null");
  EXPECT_NE(all.find("Schluss"), std::string::npos);
}

TEST_F(Print, RecordWithTwoChartsToPdf) {
  Core core;
  core->chart[0].black = {0, 250, 500, 500, 1000, 750};
  core->chart[0].blue = {0, 100, 1000, 200};
  core->chart[1].title = "Feinreihe ft";
  core->chart[1].black = {0, 0, 1000, 1000};
  druck::Protokolldatei d;
  d.text = drucktest::record_text;
  for (int chart = 0; chart < 2; ++chart) {
    std::string path = host("meta.wmf");
    auto wmf = plat::create_metafile(path);
    ASSERT_EQ(fdb_GrafikZeichnen(chart, wmf.get(), 300, 2600), 1);
    ASSERT_TRUE(wmf->close());
    (chart == 0 ? d.grafik1 : d.grafik2) = kuvtest::read_file(path);
  }
  ASSERT_TRUE(druck::protokoll_schreiben("grafik.prk", d));
  ASSERT_GT(fdv_PrintRecord("grafik.prk"), 0);
  fdv_EndeDrucken();
  fdv_EndeDrucken();  // a second release does nothing
  std::string all = run("pdftotext " + out_ + " - 2>/dev/null");
  EXPECT_NE(all.find("Pruefprotokoll Messmittel"), std::string::npos) << all;
  EXPECT_NE(all.find("Bediener: Operator1 ok"), std::string::npos);
  EXPECT_NE(all.find("Messmittel fe"), std::string::npos);
  EXPECT_NE(all.find("Feinreihe ft"), std::string::npos);
  EXPECT_NE(all.find("50.00"), std::string::npos);
  // The unit keeps its micro sign (the metafile's Symbol "m", printed as mu).
  EXPECT_TRUE(all.find("\xCE\xBC") != std::string::npos ||
              all.find("\xC2\xB5") != std::string::npos)
      << all;
  EXPECT_GT(dark_pixels(), 500);
  EXPECT_FALSE(kuvtest::exists(host("meta3.wmf")));
  EXPECT_FALSE(kuvtest::exists(host("meta4.wmf")));
}

TEST_F(Print, ChartStartsNewPageBelowFullText) {
  Core core;
  int lines_per_page = 7016 / line_height(20);
  druck::Protokolldatei d;
  d.text = numbered_lines(1, lines_per_page * 11 / 16);
  auto wmf = plat::create_metafile(host("meta.wmf"));
  ASSERT_EQ(fdb_GrafikZeichnen(0, wmf.get(), 300, 2600), 1);
  ASSERT_TRUE(wmf->close());
  d.grafik1 = kuvtest::read_file(host("meta.wmf"));
  ASSERT_TRUE(druck::protokoll_schreiben("voll.prk", d));
  ASSERT_GT(fdv_PrintRecord("voll.prk"), 0);
  EXPECT_EQ(pages(), 2);
  EXPECT_EQ(page_text(1).find("Messmittel fe"), std::string::npos);
  EXPECT_NE(page_text(2).find("Messmittel fe"), std::string::npos);
}

TEST_F(Print, DamagedChartIsSkipped) {
  Core core;
  std::string bytes = drucktest::marker + drucktest::le32(4) + "Text" + drucktest::le32(10) +
                      "kein wmf!!" + drucktest::metafile_two;
  kuvtest::write_file(host("kaputt.prk"), bytes);
  ASSERT_GT(fdv_PrintRecord("kaputt.prk"), 0);
  std::string all = run("pdftotext " + out_ + " - 2>/dev/null");
  EXPECT_NE(all.find("Text"), std::string::npos);
  // The second chart goes with the first.
  EXPECT_EQ(all.find("Zwei"), std::string::npos);
}

// A print on a full disk answers failure and leaves the print file of the
// last print whole; no temporary file is left. With room again it prints.
TEST_F(Print, FullDiskKeepsTheLastPrintFileAndAnswersFailure) {
  Core core;
  full_disk_keeps_the_last_print("%PDF-");
  ASSERT_GT(print_text(numbered_lines(4, 9)), 0);
  EXPECT_NE(page_text(1).find("Zeile9"), std::string::npos);
}

// Page images that cannot be written answer failure too, and the image of
// the last print stays as it was.
TEST_F(Print, FullDiskKeepsTheLastPageImageAndAnswersFailure) {
  Core core;
  target("druck.png");
  full_disk_keeps_the_last_print("\x89PNG");
}

// A chart-form record cut short (its text length runs past the end of the
// file) prints its text from behind the header to the end of the file.
TEST_F(Print, CutShortRecordPrintsItsTextWithoutTheHeader) {
  Core core;
  kuvtest::write_file(host("kurz.prk"),
                      drucktest::marker + drucktest::le32(200) + "Sollmass 50.000 mm\nX\n");
  ASSERT_GT(fdv_PrintRecord("kurz.prk"), 0);
  std::string all = run("pdftotext " + out_ + " - 2>/dev/null");
  EXPECT_EQ(all.find("gtelqu"), std::string::npos) << all;
  size_t at = all.find_first_not_of(" \n");
  ASSERT_NE(at, std::string::npos) << all;
  EXPECT_EQ(all.substr(at, all.find('\n', at) - at), "Sollmass 50.000 mm") << all;
  double lh = line_height(20) * 72.0 / 600;
  EXPECT_NEAR(word_top("Sollmass"), 5 * lh, lh / 2);
}

TEST_F(Print, MissingRecordPrintsEmptyDocument) {
  Core core;
  EXPECT_GT(fdv_PrintRecord("fehlt.prk"), 0);
  EXPECT_EQ(pages(), 1);
  EXPECT_EQ(dark_pixels(), 0);
}

TEST_F(Print, RecordToPng) {
  Core core;
  target("druck.png");
  ASSERT_GT(print_text(numbered_lines(1, 3)), 0);
  QImage page(QString::fromStdString(out_));
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.width(), 1240);
  int dark = 0;
  for (int y = 0; y < page.height(); y += 2)
    for (int x = 0; x < page.width(); x += 2) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, 20);
}

}  // namespace

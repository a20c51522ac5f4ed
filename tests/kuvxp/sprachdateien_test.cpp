// The shipped language files hold the same entries: each (section, number)
// of one stands in every other with the same length field and the same
// number of lines, since the program reads every entry with one width and
// one line count whatever the language. An entry added to one file only
// fails here, named with its section, number and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fixture.h"
#include "kuvxp_fixture.h"

namespace {

// One entry of a language file as the reader finds it.
struct Eintrag {
  int zeile = 0;   // the line of its number;length;"text"
  int laenge = 0;  // its length field
  int zeilen = 1;  // its lines: the first and the continuation lines
};

// (section, number) of an entry.
using Schluessel = std::pair<int, int>;

// Whether text[von, bis) is one or more digits; their value in wert.
bool ziffern(const std::string& text, std::size_t von, std::size_t bis, int& wert) {
  if (von >= bis || bis > text.size()) return false;
  wert = 0;
  for (std::size_t i = von; i < bis; ++i) {
    if (text[i] < '0' || text[i] > '9' || wert > 100000) return false;
    wert = wert * 10 + (text[i] - '0');
  }
  return true;
}

// Reads a language file's entries: "#n" opens section n, an entry line is
// number;length;"text", a line of blanks and a quoted text continues the
// entry before it; comments (";"), the code-page line and empty lines hold
// none. Any other line goes into unlesbar with its number.
std::map<Schluessel, Eintrag> eintraege(const std::string& text, std::vector<int>& unlesbar) {
  std::map<Schluessel, Eintrag> out;
  int abschnitt = -1;
  Eintrag* letzter = nullptr;
  int nummer = 0;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    std::size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    std::string zeile = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    ++nummer;
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    int n = 0, laenge = 0;
    const std::size_t semi1 = zeile.find(';');
    const std::size_t semi2 = semi1 == std::string::npos ? semi1 : zeile.find(';', semi1 + 1);
    if (zeile.empty() || zeile[0] == ';' || zeile.rfind("Charset_No=", 0) == 0) continue;
    if (zeile[0] == '#' && ziffern(zeile, 1, zeile.size(), n)) {
      abschnitt = n;
      letzter = nullptr;
    } else if (abschnitt >= 0 && semi2 != std::string::npos && ziffern(zeile, 0, semi1, n) &&
               ziffern(zeile, semi1 + 1, semi2, laenge) && semi2 + 1 < zeile.size() &&
               zeile[semi2 + 1] == '"' && !out.count({abschnitt, n})) {
      letzter = &out[{abschnitt, n}];
      *letzter = Eintrag{nummer, laenge, 1};
    } else if (letzter && zeile.find_first_not_of(' ') != std::string::npos &&
               zeile.find_first_not_of(' ') > 0 && zeile[zeile.find_first_not_of(' ')] == '"') {
      ++letzter->zeilen;
    } else {
      unlesbar.push_back(nummer);
    }
  }
  return out;
}

// What the second file lacks or holds otherwise of the first's entries, one
// line each: "deutsch.lng lacks #15 entry 42 (english.lng:770)".
std::vector<std::string> unterschiede(const std::string& name_a, const std::string& text_a,
                                      const std::string& name_b, const std::string& text_b) {
  std::vector<std::string> out;
  std::vector<int> unlesbar_a, unlesbar_b;
  const std::map<Schluessel, Eintrag> a = eintraege(text_a, unlesbar_a);
  const std::map<Schluessel, Eintrag> b = eintraege(text_b, unlesbar_b);
  for (int z : unlesbar_a) out.push_back(name_a + ":" + std::to_string(z) + " is no entry");
  for (int z : unlesbar_b) out.push_back(name_b + ":" + std::to_string(z) + " is no entry");
  for (const auto& [schluessel, e] : a) {
    const std::string was =
        "#" + std::to_string(schluessel.first) + " entry " + std::to_string(schluessel.second);
    const std::string wo = " (" + name_a + ":" + std::to_string(e.zeile) + ")";
    const auto it = b.find(schluessel);
    if (it == b.end()) {
      out.push_back(name_b + " lacks " + was + wo);
      continue;
    }
    if (it->second.laenge != e.laenge)
      out.push_back(name_b + " gives " + was + " the length " + std::to_string(it->second.laenge) +
                    ", not " + std::to_string(e.laenge) + wo);
    if (it->second.zeilen != e.zeilen)
      out.push_back(name_b + " gives " + was + " " + std::to_string(it->second.zeilen) +
                    " lines, not " + std::to_string(e.zeilen) + wo);
  }
  for (const auto& [schluessel, e] : b)
    if (!a.count(schluessel))
      out.push_back(name_a + " lacks #" + std::to_string(schluessel.first) + " entry " +
                    std::to_string(schluessel.second) + " (" + name_b + ":" +
                    std::to_string(e.zeile) + ")");
  return out;
}

// The comparison on small files written by hand: the same entries in other
// words, an entry in one file only, a line or a length that differs, and a
// line that is no entry.
TEST(Sprachdateien, ComparisonNamesWhatDiffers) {
  const std::string a =
      "Charset_No=0\r\n; English\r\n#1\r\n1;12;\"One\"\r\n2;8;\"Two\"\r\n   \"lines\"\r\n"
      "#15\r\n7;22;\"Key\"\r\n";
  struct Fall {
    std::string b;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"Charset_No=0\r\n; Deutsch\r\n#1\r\n1;12;\"Eins\"\r\n2;8;\"Zwei\"\r\n   \"Zeilen\"\r\n"
       "#15\r\n7;22;\"Taste\"\r\n",
       {}},
      {"#1\n1;12;\"Eins\"\n2;8;\"Zwei\"\n   \"Zeilen\"\n#15\n",
       {"b.lng lacks #15 entry 7 (a.lng:8)"}},
      {"#1\n1;12;\"Eins\"\n2;8;\"Zwei\"\n   \"Zeilen\"\n#15\n7;22;\"Taste\"\n8;22;\"Neu\"\n",
       {"a.lng lacks #15 entry 8 (b.lng:7)"}},
      {"#1\n1;12;\"Eins\"\n2;8;\"Zwei\"\n#15\n7;24;\"Taste\"\n",
       {"b.lng gives #1 entry 2 1 lines, not 2 (a.lng:5)",
        "b.lng gives #15 entry 7 the length 24, not 22 (a.lng:8)"}},
      {"#1\n1;12;\"Eins\"\n2;8;\"Zwei\"\n   \"Zeilen\"\n#15\n7;22 \"Taste\"\n",
       {"b.lng:6 is no entry", "b.lng lacks #15 entry 7 (a.lng:8)"}},
  };
  for (const Fall& fall : faelle)
    EXPECT_EQ(unterschiede("a.lng", a, "b.lng", fall.b), fall.erwartet) << fall.b;
}

// Every shipped language file holds the entries of the first, and it theirs.
TEST(Sprachdateien, ShippedFilesHoldTheSameEntries) {
  namespace fs = std::filesystem;
  std::vector<std::string> dateien;
  for (const fs::directory_entry& f : fs::directory_iterator(kuvtest::dialog_source() + "/lng"))
    if (f.path().extension() == ".lng") dateien.push_back(f.path().string());
  std::sort(dateien.begin(), dateien.end());
  ASSERT_GE(dateien.size(), 2u);
  const std::string erste = kuvtest::read_file(dateien[0]);
  std::vector<int> unlesbar;
  EXPECT_GT(eintraege(erste, unlesbar).size(), 1000u);
  for (std::size_t k = 1; k < dateien.size(); ++k)
    EXPECT_EQ(
        unterschiede(fs::path(dateien[0]).filename().string(), erste,
                     fs::path(dateien[k]).filename().string(), kuvtest::read_file(dateien[k])),
        std::vector<std::string>{});
}

}  // namespace

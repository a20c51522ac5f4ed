// Fixture of the transfer tests (the test main puts the core back after
// every case), and helpers to call a code of the query entry with a caller's buffer and to
// reach the transfer folder on drive C.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kuvtest {

class TransferTest : public ::testing::Test {};

// One call of a code with a caller's buffer of 200 bytes holding `input`;
// `text` is what the buffer (or the text handed out) holds afterwards.
struct Anfrage {
  int ergebnis = 0;
  std::string inhalt;  // taken right after the call
  std::string text() const { return inhalt; }
};
Anfrage anfrage(int (*code)(char**, int), int par, const char* input = "");

// Host path of a Windows name below drive C ("C:\\x" -> <test>/drive_c/x),
// and a folder made there with its parents.
std::string laufwerk_c(const std::string& below);
void ordner_c(const std::string& below);

}  // namespace kuvtest

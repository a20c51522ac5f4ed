// A thread that works while another makes Qt's application (which sets the
// process's locale from the environment, a German desktop's decimal comma
// too) keeps numbers in the C form and the process's characters as they
// stood when it began, from start to end; once done it follows the
// process's locale again.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "comma_locale.h"
#include "platform/numbers.h"

namespace {

// 1.25 as printf writes it with two decimals in the calling thread's locale.
std::string written() {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", 1.25);
  return text;
}

TEST(ThreadNumbersInC, ThreadKeepsCNumbersWhileTheProcessTakesTheGermanLocale) {
  const kuvtest::CommaLocale comma = kuvtest::make_comma_locale();
  if (!comma.ok()) GTEST_SKIP() << comma.missing;
  // The test main puts the environment back after the case.
  ::setenv("LOCPATH", comma.folder.c_str(), 1);
  ::setenv("LC_ALL", comma.name.c_str(), 1);
  const std::string process_before = std::setlocale(LC_ALL, nullptr);
  // The process as the kit leaves it before Qt starts: the environment's
  // locale, numbers in the C form.
  const bool taken = std::setlocale(LC_ALL, "") != nullptr;
  plat::keep_c_numbers();

  std::promise<void> made, german;
  std::future<void> german_set = german.get_future();
  std::string inside, codeset, after;
  double read = 0;
  std::thread worker([&] {
    {
      plat::ThreadNumbersInC numbers;
      made.set_value();
      german_set.wait();
      inside = written();
      read = std::strtod("2.5", nullptr);
      codeset = nl_langinfo(CODESET);
    }
    after = written();
  });
  made.get_future().wait();
  // As Qt's application does while the worker goes on.
  std::setlocale(LC_ALL, "");
  german.set_value();
  worker.join();
  const std::string process_written = written();
  std::setlocale(LC_ALL, process_before.c_str());

  ASSERT_TRUE(taken) << "the process could not take " << comma.name;
  EXPECT_EQ(process_written, "1,25");  // the process's locale writes the comma
  EXPECT_EQ(inside, "1.25");
  EXPECT_EQ(read, 2.5);
  EXPECT_EQ(codeset, "UTF-8");  // the process's characters, not the C locale's ASCII
  EXPECT_EQ(after, "1,25");     // the thread follows the process's locale again
}

}  // namespace

// The name generator of a parameterised suite whose rows carry their own
// name: ctest shows each case by the `name` member of its row, so that the
// names stay readable and stable. For a table of rows with a `name`:
//   INSTANTIATE_TEST_SUITE_P(Methods, PointEvaluation, ::testing::ValuesIn(rows),
//                            kuvtest::RowName());
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace kuvtest {

// The generator: a function object for INSTANTIATE_TEST_SUITE_P.
struct RowName {
  // Answers the `name` of the case's row (a text or a C string).
  template <class Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace kuvtest

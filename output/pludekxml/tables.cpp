// Building and searching the packed hash tables of names.
#include "tables.h"

#include <cstdio>
#include <cstring>

#include "pludekxml/zustand.h"

namespace pludekxml {

// Adding the bytes ignores their order, so names made of the same letters share a bucket; the cast
// keeps bytes above 127 from counting as negative.
static int BucketOf(const char* name, int length, int buckets) {
  unsigned sum = 0;
  for (int i = 0; i < length; ++i) sum += (unsigned char)name[i];
  return (int)(sum % (unsigned)buckets);
}

// With widths 1 and 4, "amp" with 38 is packed as "30038amp" into bucket (97 + 109 + 112) % 130 =
// 58.
PackedTable::PackedTable(const NameNumber* names, int count, int buckets, int length_digits,
                         int number_digits)
    : buckets_((size_t)buckets), length_digits_(length_digits), number_digits_(number_digits) {
  for (int i = 0; i < count; ++i) {
    int length = (int)strlen(names[i].name);
    char head[16];
    // The widths are minimums: a value with more digits than its field would misalign everything
    // Find reads after it.
    snprintf(head, sizeof head, "%0*d%0*d", length_digits, length, number_digits, names[i].number);
    std::string& bucket = buckets_[(size_t)BucketOf(names[i].name, length, buckets)];
    bucket += head;
    bucket += names[i].name;
  }
}

static int Digits(const char* p, int n) {
  int value = 0;
  for (int i = 0; i < n; ++i) value = value * 10 + (p[i] - '0');
  return value;
}

// Scans one bucket from its start, so of duplicate names the one added first is found.
int PackedTable::Find(const char* name, int length) const {
  if (length <= 0) return -1;
  const std::string& bucket = buckets_[(size_t)BucketOf(name, length, (int)buckets_.size())];
  const char* p = bucket.data();
  const char* end = p + bucket.size();
  int head = length_digits_ + number_digits_;
  while (end - p >= head) {
    int entry_length = Digits(p, length_digits_);
    // Comparing lengths first keeps memcmp inside this entry's name and stops a prefix from
    // matching.
    if (entry_length == length && memcmp(p + head, name, (size_t)length) == 0)
      return Digits(p + length_digits_, number_digits_);
    // Past "30038amp" the step is 5 + 3 = 8 bytes.
    p += head + entry_length;
  }
  return -1;
}

const PackedTable& EncodingTable() {
  static const PackedTable table(kEncodingNames, kEncodingNameCount, 150, 2, 5);
  return table;
}

const PackedTable& EntityTable() {
  // One length digit limits names to nine bytes, four number digits limit values to 9999.
  static const PackedTable table(kEntityNames, kEntityNameCount, 130, 1, 4);
  return table;
}

namespace {
// Both tables are built at load and never change afterwards.
const bool tables_noted = zustand().keep_constant(EncodingTable(), EntityTable());
}  // namespace

}  // namespace pludekxml

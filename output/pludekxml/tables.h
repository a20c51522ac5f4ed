// The two lookup tables of the XML document: encoding names with their code
// pages and character entity names with their code points. Each is a hash
// table of packed entry texts: a name's bucket is the sum of its character
// codes modulo the bucket count, and a bucket is one text of entries, each the
// name's length and the number in fixed decimal digits followed by the name.
#pragma once
#include <string>
#include <vector>

namespace pludekxml {

struct NameNumber {
  const char* name;
  int number;
};

extern const NameNumber kEncodingNames[];
extern const int kEncodingNameCount;
extern const NameNumber kEntityNames[];
extern const int kEntityNameCount;

class PackedTable {
 public:
  PackedTable(const NameNumber* names, int count, int buckets, int length_digits, int number_digits);
  // The number stored for the name (length bytes, compared exactly), -1 when
  // the name is not in the table.
  int Find(const char* name, int length) const;
  // The number of buckets, and the names stored in bucket n.
  int Buckets() const { return (int)buckets_.size(); }
  const std::string& Bucket(int n) const { return buckets_[n]; }

 private:
  std::vector<std::string> buckets_;
  int length_digits_;
  int number_digits_;
};

// 150 buckets; entries of two digits of length, five of code page.
const PackedTable& EncodingTable();
// 130 buckets; entries of one digit of length, four of code point.
const PackedTable& EntityTable();

}  // namespace pludekxml

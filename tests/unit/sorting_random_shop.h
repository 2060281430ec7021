#pragma once
// Random customer and job files for the sorter's tests, full of equal keys: names, codes and zip
// codes from small pools, salesman bytes of every value, repeated job numbers, and jobs whose
// customer number points at no customer (0, negative, the header, past the end).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "sorting_fixtures.h"

namespace shop::testing::sort_tests {

inline std::vector<Customer> random_customers(int count, std::uint32_t seed) {
  static const std::vector<std::string> names = {"MAPLE LEAF BAKERY", "ACORN INSURANCE",
                                                 "BLUE JAY DINER", "MAPLE LEAF", "ZENITH"};
  std::mt19937 random(seed);
  std::vector<Customer> customers;
  for (int i = 0; i < count; ++i) {
    Customer c;
    c.code = "C" + std::to_string(random() % 40);
    c.name = names[random() % names.size()];
    c.zip = std::to_string(45000 + random() % 12);
    c.salesman = {static_cast<char>(random() % 3 == 0 ? random() % 256 : '0'),
                  static_cast<char>('0' + random() % 4)};
    customers.push_back(c);
  }
  return customers;
}

// The jobs of a job file of record_count records: one for every whole group of 7 and, when the
// file ends in 6 records of a group, for that one too.
inline std::vector<ArJob> random_jobs(std::int64_t record_count, int customers, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<ArJob> jobs;
  for (std::int64_t first = 2; first + 5 <= record_count; first += 7) {
    ArJob j;
    j.first_record = first;
    j.number = std::to_string(30000 + random() % 60);
    switch (random() % 10) {
      case 0: j.customer_record = 0; break;
      case 1: j.customer_record = -static_cast<int>(random() % 5) - 1; break;
      case 2: j.customer_record = random() % 2 == 0 ? 1 : customers + 2 + static_cast<int>(random() % 9); break;
      default: j.customer_record = 2 + static_cast<int>(random() % std::max(1, customers));
    }
    jobs.push_back(j);
  }
  return jobs;
}

const std::vector<std::string> kAllKeyFiles = {"CUSTKEY.REC", "CUSTSM.REC",  "CUSTZIP.REC",
                                               "CUSTAKEY.REC", "JOBKEY.REC", "JOBCKEY.REC",
                                               "JOBAKEY.REC"};

}  // namespace shop::testing::sort_tests

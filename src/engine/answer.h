#pragma once

#include <any>
#include <utility>

namespace quorbel {

// What a service reports some time after it was asked: a finished save, a datagram, a lost pad.
// Any copyable struct can be one; a listener picks out the kinds it knows.
class answer {
 public:
  template <class Report>
  static answer of(Report report) {
    answer made;
    made.report_ = std::move(report);
    return made;
  }

  // The report if it is of this kind, else null.
  template <class Report>
  const Report* as() const {
    return std::any_cast<Report>(&report_);
  }

 private:
  std::any report_;
};

}  // namespace quorbel

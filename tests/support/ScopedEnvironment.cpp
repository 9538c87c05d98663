// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScopedEnvironment.h"

#include <cstdlib>

namespace testing_support {

// Keeps a copy of the variable's old value, taken before the change, so that the destructor
// restores an empty value as empty and an absent one as absent.
ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  if (const char* old = std::getenv(name_.c_str())) previous_ = old;
  if (value) {
    ::setenv(name_.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

ScopedEnvironment::~ScopedEnvironment() {
  if (previous_) {
    ::setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    ::unsetenv(name_.c_str());
  }
}

}  // namespace testing_support
